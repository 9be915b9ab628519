// The faint picture of the adjacent levels: walls and floor outlines of the level below and
// the level above in their own tints, transparent elsewhere, nothing for a level that does
// not exist.

#include "core/constants.h"
#include "display/ghostlevel.h"

#include <QTest>

using namespace tess;

namespace {

// Three levels of 4 x 4; each level has a floor at (2, 2) and a vertical wall at the left
// edge of (1, level).
struct ThreeLevels {
    std::unique_ptr<MapSlot> slot = std::make_unique<MapSlot>();
    ThreeLevels()
    {
        slot->data.Tate = 4;
        slot->data.Yoko = 4;
        slot->data.MaxFloor = 2;
        slot->data.NowFloor = 1;
        for (int level = 0; level < 3; ++level) {
            slot->levels[level].floorGrid[2][2] = 1;
            slot->levels[level].vWallGrid[1][level] = 2;
        }
    }
};

QPoint wallPoint(int row, int col) { return QPoint(MarginPx + col * CellPx, MarginPx + row * CellPx + CellPx / 2); }
// Pixels as the picture holds them, premultiplied.
QRgb at(const QImage &image, QPoint p) { return reinterpret_cast<const QRgb *>(image.constScanLine(p.y()))[p.x()]; }
QRgb held(QRgb tint) { return qPremultiply(tint); }

} // namespace

class GhostTest : public QObject {
    Q_OBJECT
private slots:
    void belowAndAboveInTheirTints();
    void nothingWithoutAnAdjacentLevel_data();
    void nothingWithoutAnAdjacentLevel();
    void keptPictureFollowsTheAdjacentLevels();
};

void GhostTest::belowAndAboveInTheirTints()
{
    ThreeLevels m;
    QImage ghost;
    paintGhosts(ghost, *m.slot, GhostChoice{true, true});
    QCOMPARE(ghost.size(), QSize(2 * MarginPx + 4 * CellPx, 2 * MarginPx + 4 * CellPx));
    QCOMPARE(at(ghost, wallPoint(1, 0)), held(GhostBelowTint));
    QCOMPARE(at(ghost, wallPoint(1, 2)), held(GhostAboveTint));
    QCOMPARE(qAlpha(at(ghost, wallPoint(1, 1))), 0); // the shown level's own wall is not ghosted
    // The floor's outline: its top edge, faint; its inside stays clear.
    const QPoint top(MarginPx + 2 * CellPx + CellPx / 2, MarginPx + 2 * CellPx);
    QVERIFY(qAlpha(at(ghost, top)) > 0);
    QVERIFY(qAlpha(at(ghost, top)) < qAlpha(GhostAboveTint));
    QCOMPARE(qAlpha(at(ghost, top + QPoint(0, CellPx / 2))), 0);

    paintGhosts(ghost, *m.slot, GhostChoice{true, false});
    QCOMPARE(at(ghost, wallPoint(1, 0)), held(GhostBelowTint));
    QCOMPARE(qAlpha(at(ghost, wallPoint(1, 2))), 0);
}

void GhostTest::nothingWithoutAnAdjacentLevel_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("below");
    QTest::addColumn<bool>("above");
    QTest::newRow("below the bottom") << 0 << true << false;
    QTest::newRow("above the top") << 2 << false << true;
    QTest::newRow("none chosen") << 1 << false << false;
}

void GhostTest::nothingWithoutAnAdjacentLevel()
{
    QFETCH(int, shown);
    QFETCH(bool, below);
    QFETCH(bool, above);
    ThreeLevels m;
    m.slot->data.NowFloor = quint8(shown);
    QImage ghost(10, 10, QImage::Format_ARGB32_Premultiplied);
    paintGhosts(ghost, *m.slot, GhostChoice{below, above});
    QVERIFY(ghost.isNull());
}

// The kept picture is rebuilt for another shown level or an edit of an adjacent level, and
// stays for an edit of the shown level alone.
void GhostTest::keptPictureFollowsTheAdjacentLevels()
{
    ThreeLevels m;
    GhostPicture kept;
    const GhostChoice both{true, true};
    QVERIFY(kept.update(*m.slot, both));
    m.slot->levels[1].vWallGrid[3][3] = 1; // the shown level
    QVERIFY(!kept.update(*m.slot, both));
    m.slot->levels[0].vWallGrid[3][3] = 1; // the level below
    QVERIFY(kept.update(*m.slot, both));
    QCOMPARE(at(kept.picture(), wallPoint(3, 3)), held(GhostBelowTint));
    m.slot->data.NowFloor = 2;
    QVERIFY(kept.update(*m.slot, both));
    QCOMPARE(at(kept.picture(), wallPoint(1, 1)), held(GhostBelowTint)); // level 1's wall now
    m.slot->data.NowFloor = 0;
    QVERIFY(kept.update(*m.slot, GhostChoice{true, false}));
    QVERIFY(kept.picture().isNull());
}

QTEST_GUILESS_MAIN(GhostTest)
#include "test_display_ghost.moc"
