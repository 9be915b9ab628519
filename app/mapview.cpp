#include "app/mapview.h"

#include "core/texts.h"
#include "core/twips.h"
#include "display/enlarge.h"
#include "display/zoomdraw.h"
#include "workspace/filerules.h"
#include "ui/mapcanvas.h"
#include "ui/mapviewport.h"

#include <QColor>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

namespace tess {

namespace {

// Dark red: it stands out from the normal captions, and reads well on the tab's face.
const QColor UnsavedCaptionColour(0xB0, 0x00, 0x00);

void applyBar(QScrollBar *bar, const ScrollBarLayout &l)
{
    bar->setGeometry(pixels(l.rect));
    bar->setMaximum(l.maximum);
    bar->setValue(l.position);
    bar->setVisible(l.shown);
    bar->raise();
}

QScrollBar *scrollBar(Qt::Orientation orientation, const char *name, QWidget *parent)
{
    auto *bar = new QScrollBar(orientation, parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setRange(0, 0);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    // A change is reported when the thumb is let go, never while it is dragged.
    bar->setTracking(false);
    bar->hide();
    return bar;
}

// The 100 % picture behind a canvas of this size on screen.
QSize pictureSize(QSize canvas, int zoomPercent)
{
    if (zoomPercent <= 0 || zoomPercent == 100)
        return canvas;
    return QSize(canvas.width() * 100 / zoomPercent, canvas.height() * 100 / zoomPercent);
}

} // namespace

MapView::MapView(QWidget *client, QRgb background, QObject *tabFilter)
{
    mainTab = new QTabWidget(client);
    mainTab->setObjectName(QStringLiteral("mainTab"));
    // A release anywhere over the strip counts, on a tab or beside the tabs.
    mainTab->tabBar()->installEventFilter(tabFilter);
    mainTab->installEventFilter(tabFilter);
    mainTab->hide();

    displayBox = new MapViewport(client);
    displayBox->setObjectName(QStringLiteral("DisplayBox"));
    // A picture box: the control face shows around a canvas smaller than the viewport.
    QPalette face = displayBox->palette();
    face.setColor(QPalette::Window, QColor::fromRgb(background));
    displayBox->setPalette(face);
    displayBox->setAutoFillBackground(true);
    mainDisplay = new MapCanvas(background, displayBox);
    mainDisplay->setObjectName(QStringLiteral("mainDisplay"));
    mainDisplay->setGeometry(0, 0, 0, 0);
    mainDisplay->setZoomedDrawing(drawZoomed);

    hScroll = scrollBar(Qt::Horizontal, "HScroll1", displayBox);
    vScroll = scrollBar(Qt::Vertical, "VScroll1", displayBox);
    hScroll->setGeometry(0, 0, 0, twipsToPixels(ScrollBarThickness));
    vScroll->setGeometry(0, 0, twipsToPixels(ScrollBarThickness), 0);
}

void MapView::readBars(WindowLayout &layout) const
{
    layout.hScroll.shown = !hScroll->isHidden();
    layout.hScroll.position = hScroll->value();
    layout.vScroll.shown = !vScroll->isHidden();
    layout.vScroll.position = vScroll->value();
}

bool MapView::apply(const WindowLayout &layout, bool enlarge, int zoomPercent)
{
    mainTab->setGeometry(pixels(layout.mainTab));
    displayBox->setGeometry(pixels(layout.displayBox));
    const QRect canvas = pixels(layout.mainDisplay);
    const QSize picture = pictureSize(canvas.size(), zoomPercent);
    const bool resized = picture != mainDisplay->imageSize();
    if (resized && enlarge) {
        // The same pixels as resizing and then enlarging, drawn into the canvas's spare
        // picture without filling or copying it first.
        enlarge2xInto(mainDisplay->image(), mainDisplay->spareImage(), canvas.size(), mainDisplay->background());
        mainDisplay->showSpare();
    } else if (resized) {
        mainDisplay->resizeImage(picture);
    }
    mainDisplay->setZoom(enlarge ? 100 : zoomPercent);
    mainDisplay->setGeometry(canvas);
    applyBar(vScroll, layout.vScroll);
    applyBar(hScroll, layout.hScroll);
    return resized && enlarge;
}

void MapView::addTab(const QString &caption)
{
    // Added with its text: each change of a tab lays the whole strip out again.
    const int index = mainTab->addTab(new QWidget, tabBarText(caption));
    mainTab->tabBar()->setTabData(index, caption);
    mainTab->setCurrentIndex(index);
}

void MapView::removeTab(int number)
{
    QWidget *page = mainTab->widget(number - 1);
    if (!page)
        return;
    mainTab->removeTab(number - 1);
    delete page;
}

void MapView::selectTab(int number) { mainTab->setCurrentIndex(number - 1); }
int MapView::selectedTab() const { return mainTab->currentIndex() + 1; }

void MapView::setCaption(int number, const QString &caption)
{
    mainTab->setTabText(number - 1, tabBarText(caption));
    mainTab->tabBar()->setTabData(number - 1, caption);
}

void MapView::setUnsaved(int number, bool unsaved)
{
    QTabBar *bar = mainTab->tabBar();
    if (number < 1 || number > bar->count())
        return;
    bar->setTabTextColor(number - 1, unsaved ? UnsavedCaptionColour : QColor());
    bar->setTabToolTip(number - 1, unsaved ? texts::unsavedTabTip() : QString());
}

QString MapView::captionOf(int number) const { return mainTab->tabBar()->tabData(number - 1).toString(); }

} // namespace tess
