#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tess {

// Strict CP932 (Microsoft's Shift_JIS: U+FF5E is 81 60). A byte sequence that is not CP932,
// or a character that CP932 cannot hold, gives nothing, never a substitute.
std::optional<QString> decodeCp932(QByteArrayView bytes);
std::optional<QByteArray> encodeCp932(QStringView text);

} // namespace tess
