#pragma once

#include <QByteArrayView>
#include <QHashFunctions>
#include <QString>

namespace tess {

// The file a loaded map was read from, as it was read: enough to tell, when it is read again
// later, whether it still holds the same bytes, without keeping them.
struct ReadFrom {
    QString path; // empty: not read from a file
    qsizetype size = 0;
    size_t mark = 0;
};

// A hash of the bytes: two reads of one file that give the same mark hold the same bytes,
// barring a collision of 64 bits.
inline size_t bytesMark(QByteArrayView bytes) { return qHashBits(bytes.data(), size_t(bytes.size()), 0x6d617073u); }

} // namespace tess
