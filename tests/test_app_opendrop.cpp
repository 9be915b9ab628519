// Several maps dropped at once end in the window that opening them one after another gives:
// every widget, picture, tab, memo and message, and each message shows the window as it
// stood when the map before it had opened.
#include "core/constants.h"
#include "core/texts.h"
#include "files/mapfile.h"

#include "editorfixture.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

using namespace tess;
using namespace tess::testing;

namespace {

// One map to generate. writeMap uses shownLevel as an index into levels 0 to 3, so it must stay in
// that range, and the rows and columns must each fit a quint8.
struct MapPlan {
    const char *name;
    int rows;
    int cols;
    int shownLevel;
    const char *floorSheet;
    const char *wallSheet;
    QString memo; // on the shown level
};

// Fills the grids from formulas on position and level, so a cell drawn from the wrong place or
// level tends to show up in the picture comparisons. A failed QCOMPARE in here returns from this
// helper only; the caller carries on.
void writeMap(const QString &path, const MapPlan &plan)
{
    const auto slot = std::make_unique<MapSlot>();
    slot->data.Tate = quint8(plan.rows);
    slot->data.Yoko = quint8(plan.cols);
    slot->data.MaxFloor = 3;
    slot->data.NowFloor = quint8(plan.shownLevel);
    slot->data.FloorFileName = QString::fromLatin1(plan.floorSheet);
    slot->data.WallFileName = QString::fromLatin1(plan.wallSheet);
    // MaxFloor is the highest level index, not a count: 3 means the four levels 0 to 3.
    for (int level = 0; level <= 3; ++level) {
        for (int r = 0; r < plan.rows; ++r)
            for (int c = 0; c < plan.cols; ++c) {
                // Row 1, column 2 on level 3 gives (1 + 4 + 3) % 16 = 8, so the same cell differs
                // from one level to the next.
                slot->levels[level].floorGrid[r][c] = quint8((r + 2 * c + level) % 16);
                // The wall kind is 1 + level, placed where r * c + level divides by 4: on level 1,
                // row 1, column 3 gives 4 and so kind 2. On level 0 all of row 0 and column 0 has
                // walls.
                slot->levels[level].vWallGrid[r][c] = quint8((r * c + level) % 4 == 0 ? 1 + level : 0);
                slot->levels[level].hWallGrid[r][c] = quint8((r + c) % 5 == 0 ? 2 : 0);
            }
        slot->levels[level].memo = QStringLiteral("%1 の %2 階").arg(QString::fromLatin1(plan.name)).arg(level);
    }
    // Must follow the loop, which gives each level a generated memo; the plan's text, empty for
    // "square", replaces the one on the shown level.
    slot->levels[plan.shownLevel].memo = plan.memo;
    QCOMPARE(writeMapFile(path, *slot, texts::editorVersion()), WriteError::None);
}

// The maps of a drop and files that do not open among them, laid into the program folder.
QStringList layOut(EditorWindow &e)
{
    // Neighbouring maps differ in size, shown level, sheets or memo, so state left over from the
    // previous map would be visible. The memos cover line breaks, a full-width space, a tab, an
    // empty text and one of 10001 characters.
    const std::vector<MapPlan> plans = {
        {"small", 6, 8, 0, "standard.bmp", "standard.bmp", QStringLiteral("一行目\r\n二行目")},
        {"wide", 30, 60, 2, "stone.bmp", "stone.bmp", QStringLiteral("全角\u3000空白\t入り\r\n\r\n終わり")},
        {"tall", 70, 12, 3, "standard.bmp", "stone.bmp", QString(10001, QLatin1Char('x'))},
        {"square", 20, 20, 1, "stone.bmp", "standard.bmp", QString()},
        {"thin", 3, 99, 0, "standard.bmp", "standard.bmp", QStringLiteral("最後")},
        {"last", 11, 13, 2, "stone.bmp", "stone.bmp", QStringLiteral("六つ目")},
        {"over", 9, 9, 1, "standard.bmp", "standard.bmp", QStringLiteral("七つ目")},
    };
    QStringList paths;
    for (const MapPlan &plan : plans) {
        paths << e.path(QString::fromLatin1(plan.name) + QStringLiteral(".map"));
        writeMap(paths.last(), plan);
    }
    QFile broken(e.path(QStringLiteral("broken.map")));
    if (broken.open(QIODevice::WriteOnly))
        broken.write("not a map\r\n\xff\xfe");
    broken.close();
    // The second insert counts positions after the first. The order becomes small, wide, broken,
    // tall, missing, square, thin, last, over; missing.map is named but never written.
    paths.insert(2, broken.fileName());
    paths.insert(4, e.path(QStringLiteral("missing.map")));
    return paths;
}

// Everything a user sees of the window (the clock in the menu aside, which ticks on its own)
// and what the store holds of each map, as text and pictures to compare.
struct Seen {
    QImage client;
    QImage canvas;
    QImage palette;
    // One line per child widget, then one per action, then the window title.
    QStringList widgets;
    // A line of counts and mode, then for each map its path and shown level followed by its memos.
    QStringList store;
};

// Only reads the window, so it can run while a message is up as well as at the end. Two results
// are comparable only if both windows have the same size.
Seen seen(const EditorWindow &e)
{
    Seen s;
    MainWindow &w = *e.window;
    s.client = e.control("client")->grab().toImage();
    s.canvas = w.canvasImage();
    s.palette = w.paletteImage();
    // The search is recursive and its order follows the widget tree, so a widget added, lost or
    // reordered in one window makes the lists differ even if each line looks right.
    for (const QWidget *child : w.findChildren<QWidget *>()) {
        QString line = QStringLiteral("%1 %2 %3,%4 %5x%6 %7")
                           .arg(QString::fromLatin1(child->metaObject()->className()), child->objectName())
                           .arg(child->x())
                           .arg(child->y())
                           .arg(child->width())
                           .arg(child->height())
                           .arg(child->isVisible());
        if (const auto *bar = qobject_cast<const QScrollBar *>(child))
            line += QStringLiteral(" bar %1 %2..%3 %4/%5")
                        .arg(bar->value())
                        .arg(bar->minimum())
                        .arg(bar->maximum())
                        .arg(bar->pageStep())
                        .arg(bar->singleStep());
        if (const auto *tabs = qobject_cast<const QTabWidget *>(child)) {
            line += QStringLiteral(" tab %1 of").arg(tabs->currentIndex());
            for (int i = 0; i < tabs->count(); ++i)
                line += QStringLiteral(" %1 (%2 %3)")
                            .arg(tabs->tabText(i), tabs->tabBar()->tabToolTip(i),
                                 tabs->tabBar()->tabTextColor(i).name());
        }
        if (const auto *text = qobject_cast<const QPlainTextEdit *>(child))
            line += QStringLiteral(" text %1 %2").arg(text->isReadOnly()).arg(text->toPlainText());
        if (const auto *edit = qobject_cast<const QLineEdit *>(child))
            line += QStringLiteral(" line ") + edit->text();
        if (const auto *button = qobject_cast<const QAbstractButton *>(child))
            line += QStringLiteral(" button %1 ").arg(button->isEnabled()) + button->text();
        s.widgets << line;
    }
    // ShowTime is left out because the two windows are captured at different moments and its text
    // could change in between.
    for (const QAction *action : w.findChildren<QAction *>())
        if (action->objectName() != QLatin1String("ShowTime"))
            s.widgets << QStringLiteral("action %1 %2 %3 %4")
                             .arg(action->objectName(), action->text())
                             .arg(action->isEnabled())
                             .arg(action->isChecked());
    s.widgets << QStringLiteral("title ") + w.windowTitle();
    const MapTable &t = *e.table;
    s.store << QStringLiteral("maps %1 current %2 mode %3").arg(t.mapCount).arg(t.currentMap).arg(e.app.mode);
    for (int m = 0; m < t.mapCount; ++m) {
        const MapSlot &slot = t.mapSlots[size_t(m)];
        // Each window has a folder of its own: the paths compare within it.
        const QString path = QDir(e.programDir).relativeFilePath(t.mapPath[size_t(m)]);
        s.store << path + QStringLiteral(" shown %1").arg(slot.data.NowFloor);
        // Includes MaxFloor itself; levels above it are not compared.
        for (int level = 0; level <= slot.data.MaxFloor; ++level)
            s.store << slot.levels[size_t(level)].memo;
    }
    return s;
}

// The shipped files have to be in the program folder before e.start(). The fixed size gives both
// windows the same layout and scroll ranges, and waiting for exposure comes before any picture is
// taken.
void start(EditorWindow &e)
{
    copyShippedFiles(e.programDir, {"floor/standard.bmp", "floor/stone.bmp", "wall/standard.bmp", "wall/stone.bmp",
                                    "img/ModeButton.bmp", "defalut.dat"});
    e.start();
    e.window->resize(900, 700);
    QVERIFY(QTest::qWaitForWindowExposed(e.window.get()));
}

// The files relative to the folder of e, as the other window's folder holds them.
QStringList in(const EditorWindow &e, const QStringList &names)
{
    QStringList paths;
    for (const QString &name : names)
        paths << e.path(name);
    return paths;
}

} // namespace

class OpenDropTest : public QObject {
    Q_OBJECT

private slots:
    // The number counts entries of layOut's list, not maps: 2 takes two maps, 6 takes four maps
    // plus broken.map and missing.map, and 9 takes the whole list with seven maps.
    void dropEndsAsOpeningOneByOne_data()
    {
        QTest::addColumn<int>("files");
        QTest::newRow("two maps") << 2;
        QTest::newRow("maps and files that do not open") << 6;
        QTest::newRow("one map more than the window takes") << 9;
    }
    // Runs the same files through two separate windows, one given the whole list and the other a
    // single path per call, then compares the snapshots taken at each message and at the end.
    void dropEndsAsOpeningOneByOne()
    {
        QFETCH(int, files);
        EditorWindow dropped;
        EditorWindow oneByOne;
        QStringList names;
        // Only bare names are kept, because each window has its own folder. Both folders receive
        // the full set of files; the row's number limits just what is opened.
        for (const QString &path : layOut(dropped).first(files))
            names << QFileInfo(path).fileName();
        layOut(oneByOne);
        start(dropped);
        start(oneByOne);

        std::vector<Seen> atMessageDropped;
        std::vector<Seen> atMessageOneByOne;
        // The callback captures the window in the middle of the drop, while the message is still
        // up. A snapshot taken after the call returned would show only the final state.
        dropped.prompts.whileShown = [&] { atMessageDropped.push_back(seen(dropped)); };
        oneByOne.prompts.whileShown = [&] { atMessageOneByOne.push_back(seen(oneByOne)); };
        dropped.window->openDroppedFiles(in(dropped, names));
        for (const QString &path : in(oneByOne, names))
            oneByOne.workspace->filesDropped({path}); // one map at a time

        // replaceInStrings changes the list it is called on, so it works on copies. Each folder's
        // path becomes the same placeholder, which leaves only real differences in wording or
        // order.
        QCOMPARE(QStringList(dropped.prompts.messages).replaceInStrings(dropped.programDir, QStringLiteral("<dir>")),
                 QStringList(oneByOne.prompts.messages).replaceInStrings(oneByOne.programDir, QStringLiteral("<dir>")));
        // From three files on, broken.map is among them, so some message is required; otherwise
        // the loop below could pass by comparing nothing.
        QVERIFY(files < 3 || !dropped.prompts.messages.isEmpty());
        // A mismatch ends the test here, which keeps index i valid for both vectors in the loop.
        QCOMPARE(atMessageDropped.size(), atMessageOneByOne.size());
        for (size_t i = 0; i < atMessageDropped.size(); ++i) {
            const Seen &x = atMessageDropped[i];
            const Seen &y = atMessageOneByOne[i];
            // Text is compared before pictures, so a failure names the widget or map that differs
            // where it can.
            QCOMPARE(x.widgets, y.widgets);
            QCOMPARE(x.store, y.store);
            QCOMPARE(x.canvas, y.canvas);
            QCOMPARE(x.palette, y.palette);
            QVERIFY2(x.client == y.client, qPrintable(dropped.prompts.messages[int(i)]));
        }
        // Two windows that both opened nothing would be equal too; this rules that out.
        QVERIFY(dropped.table->mapCount > 0);
        // The last map may open without any message after it, so the final state needs its own
        // comparison.
        const Seen a = seen(dropped);
        const Seen b = seen(oneByOne);
        QCOMPARE(a.widgets, b.widgets);
        QCOMPARE(a.store, b.store);
        QCOMPARE(a.canvas, b.canvas);
        QCOMPARE(a.palette, b.palette);
        QCOMPARE(a.client, b.client);
    }
};

// Supplies main with an application object and runs the slots. The moc include after it is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(OpenDropTest)
#include "test_app_opendrop.moc"
