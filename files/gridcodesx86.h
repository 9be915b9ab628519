#pragma once

#include <QtGlobal>

namespace tess {

// The row decoders for x86 processors with AVX2 or AVX-512, as decodeWrittenRows describes
// them. In builds for other processors the checks say no and the decoders are never called.
bool cpuHasAvx2Rows();
bool cpuHasAvx512Rows();

// Width at least 32.
int decodeRowsAvx2(const char *src, qsizetype available, int width, quint8 *const *rowCodes, int rows);
// Width 32 to 127.
int decodeRowsAvx512(const char *src, qsizetype available, int width, quint8 *const *rowCodes, int rows);

} // namespace tess
