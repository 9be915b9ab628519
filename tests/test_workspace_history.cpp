// A seeded property test of the map histories over the real commands and the real renderer:
// random strokes (clicks, drags and erases on floors and every edge, with and without the edge
// lock), clears, settings changes and level additions, with undos and redos in between. After
// every undo and redo the map equals the state the history position stands for and the canvas
// equals a fresh full redraw; undoing everything gives the first state and the first file's
// bytes, redoing everything the last.

#include "core/historycommands.h"
#include "editing/mapsettings.h"
#include "display_fixture.h"
#include "editing/pointer.h"
#include "fakeeditor.h"
#include "files/mapfile.h"

#include <QRandomGenerator>
#include <QTest>

using namespace tess;
using namespace tess::testing;

namespace {

constexpr int MaxSize = 12;   // sizes the session picks stay within this
constexpr int TopLevel = 4;   // and levels within 0..TopLevel
constexpr int Watched = MaxSize + 2; // rows and columns compared, beyond the extent too

// The fake window with a real canvas: full and local redraws as the main window does them.
class CanvasEditor : public FakeEditor {
public:
    explicit CanvasEditor(MapTable &table) : FakeEditor(table), m_table(table) {}

    QImage canvas;
    TileSheets sheets = fixture::sheets();
    CanvasStyle look = fixture::style();

    void SetPosition() override
    {
        FakeEditor::SetPosition();
        const QImage fresh = fixture::canvasFor(m_table.current());
        if (canvas.size() != fresh.size())
            canvas = fresh;
    }
    void DrawLevel() override
    {
        FakeEditor::DrawLevel();
        const MapSlot &slot = m_table.current();
        tess::paintLevel(canvas, sheets, slot, slot.data.NowFloor, look);
    }
    void DrawAround(int col, int row) override
    {
        log << QStringLiteral("DrawAround");
        const MapSlot &slot = m_table.current();
        tess::paintAround(canvas, sheets, slot, slot.data.NowFloor, col, row, look);
    }
    QImage freshRedraw() const
    {
        const MapSlot &slot = m_table.current();
        QImage fresh = fixture::canvasFor(slot);
        tess::paintLevel(fresh, sheets, slot, slot.data.NowFloor, look);
        return fresh;
    }

private:
    MapTable &m_table;
};

// What a history position stands for: the grids of the watched corner of every level the
// session can reach (inside and outside the extent), the memos and the record but the shown
// level (level buttons are no steps).
QByteArray stateOf(const MapSlot &slot)
{
    QByteArray s;
    for (int level = 0; level <= TopLevel + 1; ++level) {
        for (int r = 0; r <= Watched; ++r) {
            for (int c = 0; c <= Watched; ++c) {
                s += char(slot.levels[level].floorGrid[r][c]);
                s += char(slot.levels[level].vWallGrid[r][c]);
                s += char(slot.levels[level].hWallGrid[r][c]);
            }
        }
        s += slot.levels[level].memo.toUtf8() + '\0';
    }
    MapData data = slot.data;
    data.NowFloor = 0;
    for (const QString &name : data.FloorName)
        s += name.toUtf8() + '\0';
    s += QByteArray::number(data.MaxFloor) + ' ' + QByteArray::number(data.Tate) + ' '
        + QByteArray::number(data.Yoko) + ' ' + data.FloorFileName.toUtf8() + ' ' + data.WallFileName.toUtf8();
    for (quint8 v : data.Setting)
        s += char(v);
    return s;
}

class Session {
public:
    explicit Session(quint32 seed) : m_random(seed)
    {
        MapTable &t = *m_table;
        t.mapCount = 1;
        t.currentMap = 1;
        MapSlot &slot = t.current();
        slot.data.Tate = 8;
        slot.data.Yoko = 10;
        slot.data.MaxFloor = 1;
        slot.data.FloorFileName = QStringLiteral("a.bmp");
        slot.data.WallFileName = QStringLiteral("a.bmp");
        for (int level = 0; level <= TopLevel + 1; ++level) {
            for (int r = 0; r <= Watched; ++r) {
                for (int c = 0; c <= Watched; ++c) {
                    // Some content everywhere, above the top level too: adding a level
                    // clears old contents that undo must give back.
                    slot.levels[level].floorGrid[r][c] = quint8(m_random.bounded(16));
                    slot.levels[level].vWallGrid[r][c] = quint8(m_random.bounded(3) == 0 ? m_random.bounded(17) : 0);
                    slot.levels[level].hWallGrid[r][c] = quint8(m_random.bounded(3) == 0 ? m_random.bounded(17) : 0);
                }
            }
            slot.levels[level].memo = QStringLiteral("階%1\r\nメモ").arg(level);
        }
        m_app.mode = ModeEdit;
        m_window.pane = memoToBoxText(slot.levels[0].memo);
        m_window.SetPosition();
        m_window.DrawLevel();
        m_window.brokenSheets = {QStringLiteral("broken.bmp")};
        m_states << stateOf(slot);
    }

    MapSlot &slot() { return m_table->current(); }
    MapHistory &history() { return *m_histories.of(0); }
    CanvasEditor &window() { return m_window; }
    DocumentContext &ctx() { return m_ctx; }
    MapHistories &histories() { return m_histories; }
    int stepsMade() const { return m_stepsMade; }
    const QByteArray &stateAt(int index) const { return m_states[index]; }

    // The memo box written back, as a save or a level change would.
    QByteArray savedState()
    {
        StoreMemoPane(*m_table, m_window);
        return stateOf(slot());
    }
    QByteArray fileBytes()
    {
        StoreMemoPane(*m_table, m_window);
        MapSlot copy;
        copyMapSlot(slot(), copy);
        copy.data.NowFloor = 0;
        QByteArray bytes;
        if (mapFileBytes(copy, QStringLiteral("0.11"), bytes) != WriteError::None)
            return QByteArray("write failed");
        return bytes;
    }

    // One random edit, level move, undo or redo. An edit that made a step gives the state of
    // the new history position (the undone states after it are gone). True for an undo or a
    // redo.
    bool edit()
    {
        const int index = history().index();
        const int pick = int(m_random.bounded(100));
        if (pick >= 90) {
            undoOrRedo();
            return true;
        }
        if (pick < 60)
            stroke();
        else if (pick < 66)
            answerAndClear();
        else if (pick < 72)
            settings();
        else
            levelButton();
        if (history().index() == index + 1) {
            ++m_stepsMade;
            m_states.resize(index + 1);
            m_states << savedState();
        }
        return false;
    }

    void undoOrRedo()
    {
        if (m_random.bounded(2) == 0)
            undoMapEdit(m_ctx, m_histories);
        else
            redoMapEdit(m_ctx, m_histories);
    }

private:
    double coordinate(int cells)
    {
        // The whole canvas and a little beyond, in twips, with fractions.
        const int span = (2 * MarginPx + cells * CellPx + 8) * TwipsPerPixel;
        return m_random.bounded(span * 4) / 4.0 - 60;
    }

    void stroke()
    {
        static constexpr qint32 modes[] = {ModeEdit, ModeEdgeLock, ModeAltEdit};
        m_app.mode = modes[m_random.bounded(3)];
        m_app.selectedItem = qint16(m_random.bounded(2) == 0 ? m_random.bounded(16) : 17 + m_random.bounded(16));
        const int button = m_random.bounded(4) == 0 ? PointerRight : PointerLeft;
        const MapData &map = slot().data;
        double x = coordinate(map.Yoko);
        double y = coordinate(map.Tate);
        apply(m_painter.moved(0, 0, x, y));
        apply(m_painter.pressed(button, 0, x, y));
        const int moves = m_random.bounded(3) == 0 ? 0 : int(m_random.bounded(40));
        for (int i = 0; i < moves; ++i) {
            x += m_random.bounded(121) - 60;
            y += m_random.bounded(121) - 60;
            apply(m_painter.moved(button, 0, x, y));
        }
        recordStroke(m_histories, *m_table, m_painter.released(button, 0, x, y));
    }

    void apply(const PointerEffects &effects)
    {
        if (effects.redrawCell)
            m_window.DrawAround(effects.drawCol, effects.drawRow);
    }

    void answerAndClear()
    {
        m_window.answers = {m_random.bounded(5) != 0};
        clearLevelCommand(m_ctx, m_histories);
    }

    void settings()
    {
        const MapData before = slot().data;
        SettingsEntries e;
        e.width = m_random.bounded(4) == 0 ? 3 : 5 + m_random.bounded(MaxSize - 4);
        e.height = 5 + m_random.bounded(MaxSize - 4);
        for (int i = 0; i < KindsOffered; ++i) {
            e.floorNames << (m_random.bounded(4) == 0 ? QStringLiteral("床%1").arg(m_random.bounded(9)) : before.FloorName[i]);
            e.wallNames << before.WallName[i];
        }
        e.checkState = m_random.bounded(2) ? Qt::Checked : Qt::Unchecked;
        static const QString names[] = {QStringLiteral("a.bmp"), QStringLiteral("b.bmp"), QStringLiteral("broken.bmp")};
        e.floorFile = names[m_random.bounded(3)];
        e.wallFile = names[m_random.bounded(2)];
        const bool closed = applySettings(m_ctx, e);
        recordSettings(m_histories, *m_table, before);
        // A refused OK redraws nothing: the canvas shows the old map until the next redraw,
        // which the user's next step gives here (Cancel, then a level button).
        if (!closed) {
            m_window.SetPosition();
            m_window.DrawLevel();
        }
    }

    void levelButton()
    {
        const MapData &map = slot().data;
        int button = int(m_random.bounded(4));
        if (button == LevelUp && map.NowFloor == map.MaxFloor && map.MaxFloor >= TopLevel)
            button = LevelDown;
        changeLevel(m_ctx, m_histories, button);
    }

    QRandomGenerator m_random;
    std::unique_ptr<MapTable> m_table = MapTable::create();
    AppState m_app;
    CanvasEditor m_window{*m_table};
    DocumentContext m_ctx{*m_table, m_app, m_window};
    MapHistories m_histories;
    PointerPainter m_painter{*m_table, m_app};
    QList<QByteArray> m_states;
    int m_stepsMade = 0;
};

} // namespace

class HistoryPropertyTest : public QObject {
    Q_OBJECT

private slots:
    void undoAllRedoAll_data();
    void undoAllRedoAll();
};

void HistoryPropertyTest::undoAllRedoAll_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("edits");
    QTest::newRow("seed 1") << 1u << 1000;
    QTest::newRow("seed 2") << 2u << 1000;
    QTest::newRow("seed 77") << 77u << 1000;
    QTest::newRow("seed 2026") << 2026u << 1000;
}

void HistoryPropertyTest::undoAllRedoAll()
{
    QFETCH(quint32, seed);
    QFETCH(int, edits);
    Session s(seed);
    const QByteArray startFile = s.fileBytes();
    int checked = 0;
    // Empty when the map and the canvas are what the history position stands for.
    const auto mismatch = [&](const char *after) {
        ++checked;
        const int index = s.history().index();
        if (s.savedState() != s.stateAt(index))
            return QStringLiteral("the map after %1 is not the state of history index %2").arg(after).arg(index);
        if (s.window().canvas != s.window().freshRedraw())
            return QStringLiteral("the canvas after %1 is not a full redraw").arg(after);
        return QString();
    };
    for (int i = 0; i < edits; ++i) {
        if (s.edit()) {
            const QString error = mismatch("an undo or redo between edits");
            QVERIFY2(error.isEmpty(), qPrintable(error));
        }
    }
    const QByteArray endFile = s.fileBytes();
    const QByteArray endState = s.savedState();
    const int steps = s.history().index();
    QVERIFY(steps > 50);

    while (s.history().canUndo()) {
        undoMapEdit(s.ctx(), s.histories());
        const QString error = mismatch("undo");
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    QCOMPARE(s.fileBytes(), startFile);
    while (s.history().canRedo()) {
        redoMapEdit(s.ctx(), s.histories());
        const QString error = mismatch("redo");
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    QCOMPARE(s.savedState(), endState);
    QCOMPARE(s.fileBytes(), endFile);
    qInfo("seed %u: %d steps made, %d in the history, %d undo/redo states checked", seed, s.stepsMade(), steps,
          checked);
}

QTEST_MAIN(HistoryPropertyTest)
#include "test_workspace_history.moc"
