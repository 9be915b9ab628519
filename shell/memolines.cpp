/*
 * Finds lines longer than OverlongLine and breaks them into pieces for display. Both functions
 * walk the text from newline to newline and use the same limit, so a text without an overlong line
 * comes back unchanged.
 */
#include "shell/memolines.h"

namespace tess {

bool hasOverlongLine(const QString &text)
{
    qsizetype start = 0;
    // A start equal to the size is still a line: the empty one after a final newline.
    while (start <= text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        if (end - start > OverlongLine)
            return true;
        start = end + 1;
    }
    return false;
}

namespace {

void appendPieces(QString &out, QStringView line)
{
    if (line.size() <= OverlongLine) {
        out += line;
        return;
    }
    qsizetype at = 0;
    // A rest of exactly DisplayPiece is left for the last append, so no empty piece follows: 12000
    // characters give eleven pieces with a newline and a twelfth without.
    while (line.size() - at > DisplayPiece) {
        qsizetype end = at + DisplayPiece;
        // The high half moves to the next piece, which leaves this one with 999 characters.
        if (line[end - 1].isHighSurrogate())
            --end;
        out += line.sliced(at, end - at);
        out += QLatin1Char('\n');
        at = end;
    }
    out += line.sliced(at);
}

} // namespace

QString brokenForDisplay(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / DisplayPiece + 1);
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        appendPieces(out, QStringView(text).sliced(start, (end < 0 ? text.size() : end) - start));
        if (end < 0)
            return out;
        out += QLatin1Char('\n');
        start = end + 1;
    }
}

} // namespace tess
