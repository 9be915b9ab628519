#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <optional>

namespace tess {

// Strict CP932 (Microsoft's Shift_JIS: U+FF5E is 81 60). A byte sequence that is not CP932,
// or a character that CP932 cannot hold, gives nothing, never a substitute.
std::optional<QString> decodeCp932(QByteArrayView bytes);

// What encoding a text gave: its bytes, or the first character (a whole code point, a
// surrogate pair as one) that CP932 cannot hold, for the message that names it.
struct Cp932Encoding {
    std::optional<QByteArray> bytes;
    QString unencodable;
};

// Writes text as Windows writes it: seven characters that Japanese input methods and web
// pages give, but CP932 holds under another code point, become that one (〜 − — ‖ ¢ £ ¬ are
// written as ～ － ― ∥ ￠ ￡ ￢, 81 60, 81 7C, 81 5C, 81 61, 81 91, 81 92, 81 CA). Any other
// character CP932 cannot hold fails the whole text. Every writer of text files uses this.
Cp932Encoding encodeCp932Reporting(QStringView text);
// The same, without naming the character.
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
