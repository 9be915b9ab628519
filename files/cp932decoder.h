#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <optional>

namespace tess {

// Strict CP932 decoding for many short texts in a row, such as the memos of one file: the
// converter is opened once, at the first text that needs it, instead of once per text.
class Cp932Decoder {
public:
    // The text, or nothing for bytes that are not CP932.
    std::optional<QString> decode(QByteArrayView bytes);

private:
    std::optional<QStringDecoder> m_decoder;
};

} // namespace tess
