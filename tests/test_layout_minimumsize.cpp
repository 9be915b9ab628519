// The smallest window the layout pass allows: at it nothing lies over anything else, and
// one twip less in either direction would.
#include "layout/layout.h"
#include "layout/minimumsize.h"

#include <QtTest>

using namespace tess;

namespace {

bool overlap(const TwipsRect &a, const TwipsRect &b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height
        && b.top < a.top + a.height;
}

bool inside(const TwipsRect &inner, const TwipsRect &outer)
{
    return inner.left >= outer.left && inner.top >= outer.top
        && inner.left + inner.width <= outer.left + outer.width
        && inner.top + inner.height <= outer.top + outer.height;
}

WindowLayout layoutAt(TwipsSize size, int paneHeight)
{
    LayoutInputs in;
    in.clientWidth = size.width;
    in.clientHeight = size.height;
    in.outerWidth = size.width + 120;
    in.paneHeight = paneHeight;
    in.map = LayoutMap{100, 100, 1, 0, 0}; // the largest map, so that both bars show
    return layOutWindow(in, designedLayout());
}

// What the issue of overlapping is about: the left column's fixed controls against the
// bottom pane, the level controls within the bottom tab strip, the bars within the viewport.
QStringList overlaps(const WindowLayout &l)
{
    QStringList found;
    const TwipsRect compass{PalettePanelRect.left + CompassLabelRect.left, PalettePanelRect.top + CompassLabelRect.top,
                            CompassLabelRect.width, CompassLabelRect.height};
    const QList<QPair<QString, TwipsRect>> left{{"palette", PalettePanelRect}, {"compass", compass},
                                                {"indicator", ModeIndicatorRect}};
    QList<QPair<QString, TwipsRect>> pane{{"splitter", l.hBar}, {"tabs", l.tabs}, {"memo", l.txtMemo},
                                          {"level text", l.txtCngFloor}};
    for (int i = 0; i < 4; ++i)
        pane.append({QStringLiteral("level button %1").arg(i), l.cmdCngFloor[i]});
    for (const auto &[leftName, leftRect] : left)
        for (const auto &[paneName, paneRect] : pane)
            if (overlap(leftRect, paneRect))
                found << leftName + QStringLiteral(" under ") + paneName;
    for (int i = 0; i < 4; ++i)
        if (!inside(l.cmdCngFloor[i], l.tabs))
            found << QStringLiteral("level button %1 outside the tabs").arg(i);
    if (!inside(l.txtCngFloor, l.tabs))
        found << QStringLiteral("level text outside the tabs");
    if (overlap(l.txtCngFloor, l.txtMemo))
        found << QStringLiteral("level text over the memo");
    const TwipsRect view{0, 0, l.displayBox.width, l.displayBox.height};
    if (!l.vScroll.shown || !l.hScroll.shown || !inside(l.vScroll.rect, view) || !inside(l.hScroll.rect, view)
        || overlap(l.vScroll.rect, l.hScroll.rect) || l.vScroll.rect.height <= 0 || l.hScroll.rect.width <= 0)
        found << QStringLiteral("bars do not fit the viewport");
    return found;
}

} // namespace

class TestMinimumSize : public QObject {
    Q_OBJECT
private slots:
    void nothingOverlapsAtTheMinimum_data();
    void nothingOverlapsAtTheMinimum();
    void paneTooLowForTheMemo();
};

void TestMinimumSize::nothingOverlapsAtTheMinimum_data()
{
    QTest::addColumn<int>("paneHeight");
    QTest::addColumn<TwipsSize>("minimum");
    // Below the indicator (4920 + 285) comes the pane; the last level button ends at 4335 and
    // the bottom tab strip keeps 75 twips to the window's right edge.
    QTest::newRow("designed pane") << 1500 << TwipsSize{4410, 6705};
    QTest::newRow("lowest pane") << 1050 << TwipsSize{4410, 6255};
    QTest::newRow("tall pane") << 4000 << TwipsSize{4410, 9205};
}

void TestMinimumSize::nothingOverlapsAtTheMinimum()
{
    QFETCH(int, paneHeight);
    QFETCH(TwipsSize, minimum);
    const TwipsSize size = minimumClientSize(paneHeight);
    QCOMPARE(size, minimum);
    QCOMPARE(overlaps(layoutAt(size, paneHeight)), QStringList());
    QVERIFY(!overlaps(layoutAt({size.width, size.height - 1}, paneHeight)).isEmpty());
    QVERIFY(!overlaps(layoutAt({size.width - 1, size.height}, paneHeight)).isEmpty());
}

// Only a settings file gives a pane this low; the pass cannot size the memo box then, but
// the window still keeps the pane below the indicator and the level controls inside.
void TestMinimumSize::paneTooLowForTheMemo()
{
    QCOMPARE(minimumClientSize(500), (TwipsSize{4410, 5705}));
}

QTEST_APPLESS_MAIN(TestMinimumSize)
#include "test_layout_minimumsize.moc"
