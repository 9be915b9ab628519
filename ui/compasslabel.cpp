/*
 * Draws the label's text itself, turning carriage returns into line feeds in a copy, so that
 * text() still gives the caption as it was set.
 */
#include "ui/compasslabel.h"

#include <QPainter>

namespace tess {

CompassLabel::CompassLabel(QWidget *parent) : QLabel(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents); // the label handles no events
}

void CompassLabel::paintEvent(QPaintEvent *)
{
    QString shown = text();
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignTop, shown);
}

} // namespace tess
