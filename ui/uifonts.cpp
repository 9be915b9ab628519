/*
 * Builds both fonts from ordered family lists through one helper; Qt tries the names in turn, so
 * the MS face comes first, under its Japanese and Latin names, and the IPA face follows.
 */
#include "ui/uifonts.h"

#include <QStringList>

namespace tess {

namespace {
QFont fontOf(const QStringList &families, double pointSize)
{
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(pointSize);
    return font;
}
} // namespace

QFont gothicFont(double pointSize)
{
    return fontOf({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic"),
                   QStringLiteral("IPAゴシック")},
                  pointSize);
}

QFont proportionalGothicFont(double pointSize)
{
    return fontOf({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"),
                   QStringLiteral("IPAPゴシック")},
                  pointSize);
}

} // namespace tess
