#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <optional>

namespace tess {

// Strict CP932 (Microsoft's Shift_JIS: U+FF5E is 81 60). A byte sequence that is not CP932,
// or a character that CP932 cannot hold, gives nothing, never a substitute.
std::optional<QString> decodeCp932(QByteArrayView bytes);
std::optional<QByteArray> encodeCp932(QStringView text);

// The same decoding for many short texts in a row, such as the memos of one file: the
// converter is opened once, at the first text that needs it, instead of once per text.
class Cp932Decoder {
public:
    std::optional<QString> decode(QByteArrayView bytes);

private:
    std::optional<QStringDecoder> m_decoder;
};

} // namespace tess
