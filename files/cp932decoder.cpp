/*
 * Turns CP932 bytes into text; pure ASCII, the empty text included, reads the same either way and
 * skips the converter.
 */
#include "files/cp932decoder.h"

#include <algorithm>

namespace tess {

std::optional<QString> Cp932Decoder::decode(QByteArrayView bytes)
{
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(bytes.data(), bytes.size());
    if (!m_decoder)
        m_decoder.emplace("windows-31j", QStringConverter::Flag::Stateless);
    if (!m_decoder->isValid())
        return std::nullopt;
    // The converter outlives each call, so an error met in one text must not count against the
    // next.
    m_decoder->resetState();
    QString text = m_decoder->decode(bytes);
    if (m_decoder->hasError())
        return std::nullopt;
    return text;
}

} // namespace tess
