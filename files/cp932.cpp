#include "files/cp932.h"

#include <QStringEncoder>

namespace tess {

namespace {

bool isAscii(QByteArrayView bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// ICU's windows-31j table trades three control codes around: it reads byte 1A as U+001C,
// 1C as U+007F and 7F as U+001A, and writes them back the same way. Microsoft's code page
// keeps every ASCII byte as itself, as plain-ASCII texts (which skip ICU here) do, so the
// three are put back in place around each ICU call. None of the three bytes can be the
// second byte of a double-byte character, so this touches nothing else.
QChar fromIcu(QChar c)
{
    switch (c.unicode()) {
    case 0x1C: return QChar(0x1A);
    case 0x7F: return QChar(0x1C);
    case 0x1A: return QChar(0x7F);
    default: return c;
    }
}

QChar toIcu(QChar c)
{
    switch (c.unicode()) {
    case 0x1A: return QChar(0x1C);
    case 0x1C: return QChar(0x7F);
    case 0x7F: return QChar(0x1A);
    default: return c;
    }
}

} // namespace

std::optional<QString> Cp932Decoder::decode(QByteArrayView bytes)
{
    if (isAscii(bytes))
        return QString::fromLatin1(bytes.data(), bytes.size());
    if (!m_decoder)
        m_decoder.emplace("windows-31j", QStringConverter::Flag::Stateless);
    if (!m_decoder->isValid())
        return std::nullopt;
    m_decoder->resetState();
    QString text = m_decoder->decode(bytes);
    if (m_decoder->hasError())
        return std::nullopt;
    for (QChar &c : text)
        c = fromIcu(c);
    return text;
}

std::optional<QString> decodeCp932(QByteArrayView bytes)
{
    return Cp932Decoder().decode(bytes);
}

std::optional<QByteArray> encodeCp932(QStringView text)
{
    bool ascii = true;
    for (QChar c : text)
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii)
        return text.toLatin1();
    QStringEncoder encoder("windows-31j", QStringConverter::Flag::Stateless);
    if (!encoder.isValid())
        return std::nullopt;
    QString icuText = text.toString();
    for (QChar &c : icuText)
        c = toIcu(c);
    QByteArray bytes = encoder.encode(icuText);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

} // namespace tess
