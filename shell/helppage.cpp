/*
 * Turns the bytes of an HTML help page into text, sorts its links and lists its headings. Reading
 * passes a byte limit to the file reader and hands the result to the decoder, which lets the
 * charset declared in the page choose between UTF-8 and CP932. Link sorting and heading listing
 * keep no state and work on a URL or a document the caller has already built.
 */
#include "shell/helppage.h"

#include "files/cp932.h"
#include "files/textfile.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>

namespace tess {

namespace {

constexpr qint64 HelpPageByteLimit = 4 * 1024 * 1024;
// The charset is declared at the top of the head; the rest of the page is not searched.
constexpr qsizetype DeclarationBytes = 1024;

enum class Charset { Undeclared, Utf8, Cp932, Other };

Charset declaredCharset(const QByteArray &bytes)
{
    static const QRegularExpression pattern(QStringLiteral("charset\\s*=\\s*[\"']?\\s*([A-Za-z0-9_.:-]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Latin-1 gives one character for each byte, so the ASCII declaration can be searched for
    // before the page's encoding is known.
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(bytes.left(DeclarationBytes)));
    if (!match.hasMatch())
        return Charset::Undeclared;
    const QString name = match.captured(1).toLower();
    if (name == QLatin1String("utf-8") || name == QLatin1String("utf8"))
        return Charset::Utf8;
    // The name is in lower case by now, so entries added here must be too: "Shift_JIS" arrives as
    // "shift_jis".
    for (const char *cp932 : {"shift_jis", "shift-jis", "sjis", "x-sjis", "windows-31j", "cp932", "ms_kanji", "ms932"})
        if (name == QLatin1String(cp932))
            return Charset::Cp932;
    return Charset::Other;
}

std::optional<QString> decodeUtf8(const QByteArray &bytes)
{
    // Stateless makes a sequence cut off at the end of the bytes an error instead of holding it
    // back for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

std::optional<QString> decodeHelpPage(const QByteArray &bytes)
{
    // A known declaration is final: a page declared as UTF-8 with malformed bytes gives nothing
    // and is not tried as CP932.
    switch (declaredCharset(bytes)) {
    case Charset::Utf8:
        return decodeUtf8(bytes);
    case Charset::Cp932:
        return decodeCp932(bytes);
    case Charset::Undeclared:
    case Charset::Other:
        break;
    }
    // UTF-8 has to be tried first, because its strict form rejects most Japanese CP932 text, while
    // UTF-8 bytes can often pass as CP932.
    if (auto text = decodeUtf8(bytes))
        return text;
    return decodeCp932(bytes);
}

std::optional<QString> readHelpPage(const QString &path)
{
    const auto bytes = readFileBytes(path, HelpPageByteLimit);
    if (!bytes)
        return std::nullopt;
    return decodeHelpPage(*bytes);
}

HelpLink helpLinkKind(const QUrl &url)
{
    if (url.scheme().isEmpty() && url.path().isEmpty() && url.hasFragment())
        return HelpLink::InPage;
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        return HelpLink::Browser;
    return HelpLink::Ignored;
}

QList<HelpHeading> helpHeadings(const QTextDocument &page)
{
    QList<HelpHeading> headings;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        // A picture in the heading's line stands in its text as one replacement character.
        const QString text = QString(block.text()).remove(QChar::ObjectReplacementCharacter).simplified();
        // Ordinary paragraphs have level 0, and a heading holding only a picture has no text left
        // to list.
        if (level > 0 && !text.isEmpty())
            headings.append({level, text, block.position()});
    }
    return headings;
}

} // namespace tess
