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

// The characters Windows writes as another CP932 character that looks the same.
QChar windowsForm(QChar c)
{
    switch (c.unicode()) {
    case 0x301C: return QChar(0xFF5E); // WAVE DASH as FULLWIDTH TILDE, 81 60
    case 0x2212: return QChar(0xFF0D); // MINUS SIGN as FULLWIDTH HYPHEN-MINUS, 81 7C
    case 0x2014: return QChar(0x2015); // EM DASH as HORIZONTAL BAR, 81 5C
    case 0x2016: return QChar(0x2225); // DOUBLE VERTICAL LINE as PARALLEL TO, 81 61
    case 0x00A2: return QChar(0xFFE0); // CENT SIGN as FULLWIDTH CENT SIGN, 81 91
    case 0x00A3: return QChar(0xFFE1); // POUND SIGN as FULLWIDTH POUND SIGN, 81 92
    case 0x00AC: return QChar(0xFFE2); // NOT SIGN as FULLWIDTH NOT SIGN, 81 CA
    default: return c;
    }
}

bool isAscii(QStringView text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

QString toIcuText(QStringView text)
{
    QString icuText = text.toString();
    for (QChar &c : icuText)
        c = toIcu(windowsForm(c));
    return icuText;
}

// Only after a failed text: each code point on its own through a fresh encoder, whose error
// flag, once raised, stays raised, so the first code point that raises it is the one.
QString firstUnencodable(const QString &icuText)
{
    QStringEncoder encoder("windows-31j", QStringConverter::Flag::Stateless);
    for (qsizetype i = 0; i < icuText.size();) {
        const qsizetype length = icuText.at(i).isHighSurrogate() && i + 1 < icuText.size()
                && icuText.at(i + 1).isLowSurrogate() ? 2 : 1;
        const QStringView character = QStringView(icuText).mid(i, length);
        const QByteArray bytes = encoder.encode(character); // the conversion runs here
        if (encoder.hasError())
            return character.toString();
        i += length;
    }
    return {};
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

Cp932Encoding encodeCp932Reporting(QStringView text)
{
    if (isAscii(text))
        return {text.toLatin1(), {}};
    QStringEncoder encoder("windows-31j", QStringConverter::Flag::Stateless);
    if (!encoder.isValid())
        return {};
    const QString icuText = toIcuText(text);
    QByteArray bytes = encoder.encode(icuText);
    if (!encoder.hasError())
        return {std::move(bytes), {}};
    return {std::nullopt, firstUnencodable(icuText)};
}

std::optional<QByteArray> encodeCp932(QStringView text)
{
    return encodeCp932Reporting(text).bytes;
}

} // namespace tess
