// The zoomed editing view through the real main window (offscreen): the view menu's zoom
// items and shortcuts, clicks and strokes landing where they land at 100 %, the pixels on
// screen, overlays scaled with the view, Ctrl + wheel, the double view greying the items,
// and the step kept for the next run.

#include "core/mapstore.h"
#include "core/texts.h"
#include "files/mapfile.h"
#include "editorfixture.h"
#include "ui/mapcanvas.h"

#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

using namespace tess;

namespace {

struct Editor : testing::EditorWindow {
    explicit Editor(const QString &folder = QString()) : EditorWindow(folder) { startActive(); }
    MapCanvas *canvas() const { return control<MapCanvas>("mainDisplay"); }
    void mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held)
    {
        EditorWindow::mouse(canvas(), type, pos, button, held);
    }
    // A left drag through the points, in the canvas widget's own pixels.
    void drag(const QList<QPoint> &points)
    {
        mouse(QEvent::MouseMove, points.first(), Qt::NoButton, Qt::NoButton);
        mouse(QEvent::MouseButtonPress, points.first(), Qt::LeftButton, Qt::LeftButton);
        for (const QPoint &p : points)
            mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, points.last(), Qt::LeftButton, Qt::NoButton);
    }
    // Steps up from 100 % (or down for a negative count) through the menu.
    void zoom(int steps)
    {
        trigger("ViewZoomActual");
        for (int i = 0; i < std::abs(steps); ++i)
            trigger(steps > 0 ? "ViewZoomIn" : "ViewZoomOut");
    }
    int shownPercent() const { return canvas()->width() * 100 / window->canvasImage().width(); }
    QByteArray saved() const
    {
        QByteArray bytes;
        mapFileBytes(table->current(), texts::editorVersion(), bytes);
        return bytes;
    }
};

int stepsTo(int percent)
{
    switch (percent) {
    case 50: return -1;
    case 200: return 1;
    case 300: return 2;
    case 400: return 3;
    default: return 0;
    }
}

// A stroke over several cells with edges and floors on its way, in 100 % pixels.
const QList<QPoint> Stroke = {{56, 40}, {58, 50}, {72, 74}, {90, 88}, {120, 90}, {136, 120}};

QList<QPoint> zoomed(const QList<QPoint> &points, int percent)
{
    QList<QPoint> out;
    for (const QPoint &p : points)
        out << p * percent / 100;
    return out;
}

} // namespace

class TestZoomUi : public QObject {
    Q_OBJECT
private slots:
    void viewMenuItems();
    void shortcutsStepThroughTheZoom();
    void strokeLandsAsAtFullSize_data();
    void strokeLandsAsAtFullSize();
    void screenShowsTheZoomedPicture_data();
    void screenShowsTheZoomedPicture();
    void ctrlWheelKeepsThePointedCell();
    void rulersFollowTheZoom();
    void doubleViewGreysTheItems();
    void fitShowsTheWholeLevel();
    void stepLastsAcrossRuns();
};

void TestZoomUi::viewMenuItems()
{
    Editor e;
    QStringList items;
    for (QAction *a : e.control<QMenu>("View")->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(items.mid(0, 6), QStringList({"2倍表示", "-", "拡大(&I)", "縮小(&O)", "等倍(&Z)", "全体を表示(&W)"}));
    QCOMPARE(e.action("ViewZoomIn")->shortcuts(),
             QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}));
    QCOMPARE(e.action("ViewZoomOut")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    QCOMPARE(e.action("ViewZoomActual")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
}

void TestZoomUi::shortcutsStepThroughTheZoom()
{
    Editor e;
    e.trigger("mnu_new");
    e.canvas()->setFocus();
    auto key = [&](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k, Qt::ControlModifier); };
    key(Qt::Key_Equal);
    QCOMPARE(e.shownPercent(), 200);
    key(Qt::Key_Equal);
    key(Qt::Key_Equal);
    key(Qt::Key_Equal); // 400 % is the last step
    QCOMPARE(e.shownPercent(), 400);
    key(Qt::Key_Minus);
    QCOMPARE(e.shownPercent(), 300);
    key(Qt::Key_0);
    QCOMPARE(e.shownPercent(), 100);
    key(Qt::Key_Minus);
    key(Qt::Key_Minus);
    QCOMPARE(e.shownPercent(), 50);
}

// The same drag, scaled by the zoom on screen, writes the same file and the same 100 %
// canvas as at 100 %.
void TestZoomUi::strokeLandsAsAtFullSize_data()
{
    QTest::addColumn<int>("percent");
    for (int percent : {50, 200, 300, 400})
        QTest::addRow("%d", percent) << percent;
}

void TestZoomUi::strokeLandsAsAtFullSize()
{
    QFETCH(int, percent);
    Editor full;
    full.trigger("mnu_new");
    full.app.selectedItem = 5;
    full.drag(Stroke);
    Editor zoomedView;
    zoomedView.trigger("mnu_new");
    zoomedView.app.selectedItem = 5;
    zoomedView.zoom(stepsTo(percent));
    QCOMPARE(zoomedView.shownPercent(), percent);
    zoomedView.drag(zoomed(Stroke, percent));
    QCOMPARE(zoomedView.saved(), full.saved());
    QCOMPARE(zoomedView.window->canvasImage(), full.window->canvasImage());
    // Something was painted at all: the stroke's first cell holds the floor.
    QCOMPARE(zoomedView.table->current().levels[0].floorGrid[1][2], quint8(5));
}

// What the canvas shows on screen, and an overlay written for 100 % drawn at the zoom.
void TestZoomUi::screenShowsTheZoomedPicture_data()
{
    QTest::addColumn<int>("percent");
    for (int percent : {50, 300})
        QTest::addRow("%d", percent) << percent;
}

void TestZoomUi::screenShowsTheZoomedPicture()
{
    QFETCH(int, percent);
    Editor e;
    e.trigger("mnu_new");
    e.app.selectedItem = 5;
    e.drag(Stroke);
    e.canvas()->addOverlay([](QPainter &p, const QRect &) { p.fillRect(QRect(32, 48, 16, 16), Qt::red); });
    e.zoom(stepsTo(percent));
    // Scrolled back to the corner, where the rulers kept in sight draw nothing over the map.
    for (const char *bar : {"HScroll1", "VScroll1"})
        e.control<QScrollBar>(bar)->setValue(0);
    const QImage picture = e.window->canvasImage();
    const QImage shown = e.canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), picture.size() * percent / 100);
    const QRect overlay(QPoint(32, 48) * percent / 100, QSize(16, 16) * percent / 100);
    for (int y = 0; y < shown.height(); y += 3) {
        for (int x = 0; x < shown.width(); x += 3) {
            QRgb expected;
            if (overlay.contains(x, y))
                expected = qRgb(255, 0, 0);
            else if (percent > 100)
                expected = picture.pixel(x * 100 / percent, y * 100 / percent);
            else
                continue; // the averaged blocks are checked by the drawing's own tests
            if (shown.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
    if (percent == 50) {
        // A block of one colour stays that colour.
        QCOMPARE(shown.pixel(0, 0), picture.pixel(0, 0));
    }
}

void TestZoomUi::ctrlWheelKeepsThePointedCell()
{
    Editor e;
    e.trigger("mnu_new");
    auto *view = e.control("DisplayBox");
    const QPoint pointer(view->width() * 3 / 4, view->height() * 2 / 3);
    auto pictureUnder = [&] {
        return QPointF(e.canvas()->mapFrom(view, pointer)) * 100.0 / e.shownPercent();
    };
    const QPointF before = pictureUnder();
    for (int expected : {200, 300}) {
        const QPoint at = e.canvas()->mapFrom(view, pointer);
        QWheelEvent wheel(QPointF(at), e.canvas()->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(e.canvas(), &wheel);
        QCOMPARE(e.shownPercent(), expected);
        // Within one bar unit (16 screen pixels) of where it was.
        const QPointF after = pictureUnder();
        QVERIFY2(std::abs(after.x() - before.x()) <= 16.0 * 100 / expected &&
                     std::abs(after.y() - before.y()) <= 16.0 * 100 / expected,
                 qPrintable(QStringLiteral("%1,%2 -> %3,%4").arg(before.x()).arg(before.y()).arg(after.x()).arg(after.y())));
    }
    QVERIFY(!e.control<QScrollBar>("HScroll1")->isHidden());
    QCOMPARE(e.control<QScrollBar>("HScroll1")->singleStep(), 3);
}

void TestZoomUi::doubleViewGreysTheItems()
{
    Editor e;
    e.trigger("mnu_new");
    e.zoom(2);
    const QImage full = e.window->canvasImage().copy();
    e.trigger("ViewDouble");
    for (const char *item : {"ViewZoomIn", "ViewZoomOut", "ViewZoomActual", "ViewZoomFit"})
        QVERIFY(!e.action(item)->isEnabled());
    QCOMPARE(e.window->canvasImage().size(), full.size() * 2);
    QCOMPARE(e.canvas()->size(), full.size() * 2);
    e.trigger("ViewDouble");
    QVERIFY(e.action("ViewZoomIn")->isEnabled());
    QCOMPARE(e.shownPercent(), 300);
    QCOMPARE(e.window->canvasImage(), full);
}

void TestZoomUi::fitShowsTheWholeLevel()
{
    Editor e;
    e.trigger("mnu_new");
    e.trigger("ViewZoomFit");
    const QSize view = e.control("DisplayBox")->size();
    const QSize picture = e.window->canvasImage().size();
    const int percent = e.shownPercent();
    QVERIFY(percent == 50 || (picture.width() * percent / 100 <= view.width() &&
                              picture.height() * percent / 100 <= view.height()));
    if (percent < 400) {
        const int next = percent == 50 ? 100 : percent + 100;
        QVERIFY(picture.width() * next / 100 > view.width() || picture.height() * next / 100 > view.height());
    }
    QVERIFY(e.control<QScrollBar>("HScroll1")->isHidden() || percent == 50);
}

void TestZoomUi::stepLastsAcrossRuns()
{
    QTemporaryDir folder;
    {
        Editor e(folder.path());
        e.zoom(2);
    }
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("preferences.ini"))));
    Editor again(folder.path());
    again.trigger("mnu_new");
    QCOMPARE(again.shownPercent(), 300);
}

// Scrolled at 200 %: the row numbers kept in sight stand at the viewport's left edge, the
// picture's label band enlarged as the cells beside it are.
void TestZoomUi::rulersFollowTheZoom()
{
    Editor e;
    e.trigger("mnu_new");
    e.zoom(stepsTo(200));
    e.control<QScrollBar>("HScroll1")->setValue(2);
    e.control<QScrollBar>("VScroll1")->setValue(3);
    const QPoint top = -e.canvas()->pos();
    QVERIFY(top.x() > 0 && top.y() > 0);
    const QImage picture = e.window->canvasImage();
    const QImage shown = e.canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = top.y() + 2 * MarginPx; y < std::min(shown.height(), top.y() + 200); y += 3)
        for (int dx = 0; dx < 2 * MarginPx; dx += 3)
            if (shown.pixel(top.x() + dx, y) != picture.pixel(dx / 2, y / 2))
                QFAIL(qPrintable(QStringLiteral("ruler pixel %1,%2").arg(dx).arg(y)));
}

QTEST_MAIN(TestZoomUi)
#include "test_app_zoom.moc"
