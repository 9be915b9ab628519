#include "shell/windowsettings.h"

#include "core/rounding.h"
#include "files/cp932.h"
#include "files/numberrule.h"
#include "files/textcursor.h"


namespace tess {

namespace {

// An item that is a number as a whole, by the one number rule every reader uses.
void readNumber(TextCursor &cursor, int &value)
{
    const auto item = cursor.readNumberItem();
    if (!item)
        return;
    const QString text = QString::fromLatin1(*item);
    if (!isWholeNumber(text))
        return;
    if (const auto n = toInt16(numericValue(text)))
        value = *n;
}

void readText(TextCursor &cursor, QString &value)
{
    const auto item = cursor.readItem();
    if (!item)
        return;
    if (const auto text = decodeCp932(*item))
        value = *text;
}

} // namespace

WindowSettings readWindowSettings(QByteArrayView bytes, WindowSettings s)
{
    TextCursor cursor(bytes);
    readNumber(cursor, s.left);
    readNumber(cursor, s.top);
    readNumber(cursor, s.width);
    readNumber(cursor, s.height);
    readNumber(cursor, s.paneHeight);
    readText(cursor, s.text);
    return s;
}

// A text with a quote in it can only have been read from a line without quotes (a quoted
// one ends at its second quote), so it goes back the same way; any other text is quoted.
QByteArray textLine(const QByteArray &text)
{
    if (text.contains('"'))
        return text + "\r\n";
    return '"' + text + "\"\r\n";
}

QByteArray numberLine(int value)
{
    QByteArray line = value < 0 ? QByteArray("-") : QByteArray(" ");
    line += QByteArray::number(value < 0 ? -static_cast<qint64>(value) : value);
    line += " \r\n";
    return line;
}

std::optional<QByteArray> windowSettingsBytes(const WindowSettings &s)
{
    const auto text = encodeCp932(s.text);
    if (!text)
        return std::nullopt;
    QByteArray bytes;
    for (int value : {s.left, s.top, s.width, s.height, s.paneHeight})
        bytes += numberLine(value);
    bytes += textLine(*text);
    return bytes;
}

bool geometryOnSomeScreen(const QRect &outerPx, const QList<QRect> &screensPx)
{
    if (outerPx.width() <= 0 || outerPx.height() <= 0)
        return false;
    for (const QRect &screen : screensPx) {
        if (screen.intersects(outerPx))
            return true;
    }
    return false;
}

} // namespace tess
