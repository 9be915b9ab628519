#include "display/canvasstyle.h"

#include "display/labelglyphs.h"
#include "display/printat.h"

#include <QStringList>

namespace tess {

QFont labelFont()
{
    QFont font;
    // The Windows face first, where it is installed; IPA's Gothic otherwise.
    font.setFamilies({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
                      QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic")});
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(12);
    font.setStyleStrategy(QFont::NoAntialias);
    // The same glyph shapes whatever the desktop's hinting setting says.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

CanvasStyle canvasStyleFromPalette(const QPalette &palette)
{
    CanvasStyle style;
    style.background = palette.color(QPalette::Active, QPalette::Button).rgb();
    style.text = palette.color(QPalette::Active, QPalette::ButtonText).rgb();
    style.font = labelFont();
    style.glyphs = LabelGlyphCache(style.font);
    return style;
}

void PrintAt(QImage &canvas, int x, int y, const QString &text, const CanvasStyle &style)
{
    PrintAt(canvas, x, y, text, style.font, style.text);
}

} // namespace tess
