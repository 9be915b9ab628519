#pragma once

#include <QtGlobal>

namespace tess {

// The first file version numbered floors and walls differently; these tables give today's
// kinds. Codes 11 and above had no kind and become 0 (nothing, no wall).
quint8 ConvertFloor(quint8 code);
quint8 ConvertvWall(quint8 code);
quint8 ConverthWall(quint8 code);

} // namespace tess
