/*
 * Lines up the texts of a command line help by the width characters take on a terminal, not by
 * their number. One pass over the lines finds the widest option name, a second rebuilds each entry
 * and continuation line around that column.
 */
#include "core/helpcolumns.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace tess {

namespace {

// East Asian characters that fill two terminal columns.
bool wide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF)
           || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF)
           || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F)
           || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// "  name  text": the name may hold single spaces ("--out <folder>"); two or more end it.
const QRegularExpression EntryLine(QStringLiteral("^  (\\S.*?)  +(\\S.*)$"));
// A text's continuation, indented under the texts.
const QRegularExpression ContinuationLine(QStringLiteral("^ {3,}(\\S.*)$"));

} // namespace

int displayWidth(const QString &text)
{
    int width = 0;
    // Split into whole code points, so a surrogate pair is measured once.
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        // Combining marks sit on the character before them and take no column.
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing)
            continue;
        width += wide(c) ? 2 : 1;
    }
    return width;
}

QString alignHelpColumns(const QString &help)
{
    QStringList lines = help.split(QLatin1Char('\n'));
    int column = 0;
    for (const QString &line : lines)
        if (const auto m = EntryLine.match(line); m.hasMatch())
            column = std::max(column, 2 + displayWidth(m.captured(1)) + 2);
    // Without an entry there is nothing to align to.
    if (column == 0)
        return help;
    for (QString &line : lines) {
        if (const auto m = EntryLine.match(line); m.hasMatch()) {
            const QString name = m.captured(1);
            // With column 14, a name of width 2 gets 10 spaces; the widest gets 2, so the count is
            // never negative.
            line = QStringLiteral("  ") + name + QString(column - 2 - displayWidth(name), QLatin1Char(' '))
                   + m.captured(2);
        } else if (const auto c = ContinuationLine.match(line); c.hasMatch()) {
            line = QString(column, QLatin1Char(' ')) + c.captured(1);
        }
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace tess
