#include "converter/codetables.h"

#include <array>

namespace tess {

namespace {

using Table = std::array<quint8, 11>;

// Old codes 0..10. The two wall directions differ: the old program drew its doors and
// one-way walls per direction.
constexpr Table FloorTable{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 8};
constexpr Table VWallTable{0, 1, 2, 5, 4, 5, 4, 7, 6, 3, 8};
constexpr Table HWallTable{0, 1, 2, 4, 5, 4, 5, 6, 7, 3, 8};

quint8 lookUp(const Table &table, quint8 code) { return code < table.size() ? table[code] : 0; }

} // namespace

quint8 ConvertFloor(quint8 code) { return lookUp(FloorTable, code); }
quint8 ConvertvWall(quint8 code) { return lookUp(VWallTable, code); }
quint8 ConverthWall(quint8 code) { return lookUp(HWallTable, code); }

} // namespace tess
