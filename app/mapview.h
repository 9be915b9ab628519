#pragma once

#include "layout/layout.h"

#include <QRgb>
#include <QString>

class QObject;
class QScrollBar;
class QTabWidget;
class QWidget;

namespace tess {

class MapCanvas;
class MapViewport;

// The map area of the main window: the map tab strip mainTab, the viewport DisplayBox with
// the canvas mainDisplay, and the scroll bars HScroll1 and VScroll1. Tab numbers count from 1,
// tab n showing map n.
class MapView {
public:
    // The controls, made in client in their stacking order; tabFilter sees the strip's events.
    MapView(QWidget *client, QRgb background, QObject *tabFilter);

    QTabWidget *mainTab = nullptr;
    MapViewport *displayBox = nullptr;
    MapCanvas *mainDisplay = nullptr;
    QScrollBar *hScroll = nullptr;
    QScrollBar *vScroll = nullptr;

    // The bars' state as the user left it: shown or hidden, and where their thumbs are.
    void readBars(WindowLayout &layout) const;
    // The pass's geometry. A new canvas size keeps the drawing at the top-left corner, or,
    // with enlarge (the double view being entered), shows it enlarged; true when it did that.
    // The canvas is zoomPercent / 100 times its picture on screen; the picture keeps its
    // 100 % size.
    bool apply(const WindowLayout &layout, bool enlarge, int zoomPercent = 100);

    void addTab(const QString &caption);
    void removeTab(int number);
    void selectTab(int number);
    int selectedTab() const;
    // The tab bar would take "&" for an access key and break the line at a newline: it is
    // given the display text, and the caption itself is kept beside it.
    void setCaption(int number, const QString &caption);
    QString captionOf(int number) const;
    // A map with unsaved work shows its caption in another colour, with a tooltip saying so;
    // the caption's text stays.
    void setUnsaved(int number, bool unsaved);
};

} // namespace tess
