/*
 * Rewrites a caption one character at a time into the text for its tab.
 */
#include "files/tabbartext.h"

namespace tess {

namespace {

bool breaksOrVanishes(QChar c)
{
    // Tab, CR and LF are control characters; the two separators have Unicode categories of their
    // own, so they are tested by name.
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator
        || c == QChar::ParagraphSeparator;
}

} // namespace

QString tabBarText(const QString &caption)
{
    QString text;
    text.reserve(caption.size() + 4);
    for (const QChar c : caption) {
        if (c == QLatin1Char('&'))
            text += QStringLiteral("&&");
        else if (breaksOrVanishes(c))
            text += TabBarControlMark;
        else
            text += c;
    }
    return text;
}

} // namespace tess
