// The list of tools without a window: the ツール menu it makes (items, captions, keys), what
// the menu and the region items of 編集 can do in each state, and what each tool takes from
// the pointer and the keys and shows over the map.

#include "editing/toolmenustate.h"
#include "editing/pointer.h"

#include <QKeySequence>
#include <QTest>

using namespace tess;

namespace {

// One open map of 8 x 6 cells on three levels, shown at level 1 in the single view.
struct Tools {
    std::unique_ptr<MapTable> table = MapTable::create();
    AppState app;
    ToolState tools{*table, app};

    Tools()
    {
        table->mapCount = 1;
        table->currentMap = 1;
        MapData &map = table->current().data;
        map.Tate = 6;
        map.Yoko = 8;
        map.MaxFloor = 2;
        map.NowFloor = 1;
        app.mode = ModeEdit;
        tools.follow();
    }
};

// The items as letters, in the menu's order: the tools by their access keys (T the walk
// tool's trail), then x c v d a for 切り取り, コピー, 貼り付け, 削除, すべて選択.
QString letters(const ToolMenuState &s, bool checked)
{
    static const QHash<QString, QChar> letter{{"ToolPen", 'P'},  {"ToolSelect", 'S'},    {"ToolFill", 'F'},
                                              {"ToolRoom", 'R'}, {"ToolWalk", 'W'},      {"ToolWalkTrail", 'T'},
                                              {"ToolNote", 'N'}};
    QString got;
    for (const ToolMenuItem &item : s.items)
        if (checked ? item.checked : item.enabled)
            got += letter.value(QLatin1String(item.name), QLatin1Char('?'));
    if (checked)
        return got;
    for (auto [on, c] : {std::pair{s.cut, 'x'}, {s.copy, 'c'}, {s.paste, 'v'}, {s.deleteRegion, 'd'}, {s.selectAll, 'a'}})
        if (on)
            got += QLatin1Char(c);
    return got;
}

} // namespace

class ToolsTest : public QObject {
    Q_OBJECT
private slots:
    void menuItemsComeFromTheList();
    void menuState_data();
    void menuState();
    void eachToolsPointerKeysAndMarks_data();
    void eachToolsPointerKeysAndMarks();
};

// The items, captions and keys the users and their habits know; the pen first, as it is the
// tool at every start; the trail's switch just after its tool; no two tools on one key.
void ToolsTest::menuItemsComeFromTheList()
{
    Tools f;
    QStringList got;
    QSet<int> keys;
    for (const ToolInfo &info : toolInfos(f.tools)) {
        got << QStringLiteral("%1 %2 %3%4").arg(QLatin1String(info.name), info.caption,
                                                 QKeySequence(info.key).toString(QKeySequence::PortableText),
                                                 info.takesFocus ? QStringLiteral(" focus") : QString());
        if (*info.optionName)
            got << QStringLiteral("%1 %2").arg(QLatin1String(info.optionName), info.optionCaption);
        QVERIFY2(info.key == 0 || !keys.contains(info.key), info.name);
        keys << info.key;
    }
    const QStringList expected{
        QStringLiteral("ToolPen ペン(&P) P"),          QStringLiteral("ToolSelect 範囲選択(&S) S"),
        QStringLiteral("ToolFill 塗りつぶし(&F) F"),   QStringLiteral("ToolRoom 部屋(&R) R"),
        QStringLiteral("ToolWalk 歩いて描く(&W) W focus"), QStringLiteral("ToolWalkTrail 掘り進む(&G)"),
        QStringLiteral("ToolNote 注記(&N) ")};
    QCOMPARE(got, expected);
    QCOMPARE(QLatin1String(f.tools.tool().info().name), QLatin1String("ToolPen"));
    // The menu's items are the list's, item for item.
    QStringList items;
    for (const ToolMenuItem &item : toolMenuState(f.tools, false).items)
        items << QLatin1String(item.name);
    QCOMPARE(items.size(), expected.size());
    for (int i = 0; i < items.size(); ++i)
        QVERIFY2(expected[i].startsWith(items[i] + QLatin1Char(' ')), qPrintable(items[i]));
}

void ToolsTest::menuState_data()
{
    QTest::addColumn<int>("mode");      // -1: no map open
    QTest::addColumn<int>("shown");     // the shown level
    QTest::addColumn<QString>("chosen"); // the tool asked for
    QTest::addColumn<bool>("selected"); // a selection made with 範囲選択 before
    QTest::addColumn<bool>("clipboard");
    QTest::addColumn<bool>("trail");
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<QString>("checked");

    QTest::newRow("no map") << -1 << 0 << "ToolSelect" << false << true << false << "P" << "P";
    QTest::newRow("double view") << int(ModeDoubleView) << 1 << "ToolFill" << false << true << false << "P" << "P";
    QTest::newRow("double view after a selection")
        << int(ModeDoubleView) << 1 << "ToolSelect" << true << true << true << "P" << "PT";
    QTest::newRow("shown level beyond the last one")
        << int(ModeEdit) << MaxLevelIndex + 1 << "ToolRoom" << false << false << false << "P" << "P";
    QTest::newRow("the pen on a map") << int(ModeEdit) << 1 << "ToolPen" << false << false << false << "PSFRWTNa" << "P";
    QTest::newRow("edge lock, fill") << int(ModeEdgeLock) << 0 << "ToolFill" << false << false << false << "PSFRWTNa"
                                     << "F";
    QTest::newRow("a region on the clipboard") << int(ModeAltEdit) << 2 << "ToolRoom" << false << true << false
                                               << "PSFRWTNva" << "R";
    QTest::newRow("a selection") << int(ModeEdit) << 1 << "ToolSelect" << true << false << false << "PSFRWTNxcda"
                                 << "S";
    QTest::newRow("a selection and the clipboard")
        << int(ModeEdit) << 1 << "ToolSelect" << true << true << false << "PSFRWTNxcvda" << "S";
    QTest::newRow("walking with the trail") << int(ModeEdit) << 1 << "ToolWalk" << false << false << true
                                            << "PSFRWTNa" << "WT";
    QTest::newRow("notes") << int(ModeEdit) << 1 << "ToolNote" << false << false << false << "PSFRWTNa" << "N";
    QTest::newRow("a name no tool has") << int(ModeEdit) << 1 << "ToolNone" << false << false << false << "PSFRWTNa"
                                        << "P";
}

// The state is reached as the user reaches it: a tool chosen on the map, then the map, level
// and mode changed, which the tools follow as after every command, then the tool asked again.
void ToolsTest::menuState()
{
    QFETCH(int, mode);
    QFETCH(int, shown);
    QFETCH(QString, chosen);
    QFETCH(bool, selected);
    QFETCH(bool, clipboard);
    QFETCH(bool, trail);
    QFETCH(QString, enabled);
    QFETCH(QString, checked);
    Tools f;
    f.tools.walk().setTrail(trail);
    if (selected) {
        f.tools.setTool("ToolSelect");
        f.tools.pressed(PointerLeft, 1, 1);
        f.tools.released(PointerLeft, 3, 2);
        QVERIFY(f.tools.selection());
    }
    f.tools.setTool(chosen.toStdString()); // on the map, in the single view
    if (mode < 0) {
        f.table->mapCount = f.table->currentMap = 0;
        f.app.mode = ModeNoMap;
    } else {
        f.table->current().data.NowFloor = quint8(shown);
        f.app.mode = mode;
    }
    f.tools.follow();
    f.tools.setTool(chosen.toStdString()); // asked again: taken only where it can act
    f.tools.follow();
    const ToolMenuState s = toolMenuState(f.tools, clipboard);
    QCOMPARE(letters(s, false), enabled);
    QCOMPARE(letters(s, true), checked);
}

void ToolsTest::eachToolsPointerKeysAndMarks_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<bool>("pointer"); // the buttons go to the tool, not to the pen's painting
    QTest::addColumn<bool>("keys");    // it takes the arrows and digits over the map
    QTest::addColumn<bool>("walker");  // the walk cursor shows

    QTest::newRow("pen") << "ToolPen" << false << false << false;
    QTest::newRow("select") << "ToolSelect" << true << false << false;
    QTest::newRow("fill") << "ToolFill" << true << false << false;
    QTest::newRow("room") << "ToolRoom" << true << false << false;
    QTest::newRow("walk") << "ToolWalk" << true << true << true;
    QTest::newRow("note") << "ToolNote" << true << false << false;
}

// The walk cursor has a place whatever the tool; only its own tool shows it and takes its keys.
// While the tools are not available nothing shows.
void ToolsTest::eachToolsPointerKeysAndMarks()
{
    QFETCH(QString, tool);
    QFETCH(bool, pointer);
    QFETCH(bool, keys);
    QFETCH(bool, walker);
    Tools f;
    f.tools.walk().putAt(2, 3);
    f.tools.setTool(tool.toStdString());
    QCOMPARE(QLatin1String(f.tools.tool().info().name), tool);
    QCOMPARE(f.tools.tool().takesPointer(), pointer);
    for (int key : {int(Qt::Key_Up), int(Qt::Key_5)})
        QCOMPARE(f.tools.tool().takesKey(key), keys);
    QCOMPARE(f.tools.tool().takesKey(Qt::Key_P), false); // P chooses the pen, whatever the tool
    QCOMPARE(f.tools.marks().walker.has_value(), walker);
    if (walker)
        QCOMPARE(f.tools.marks().walker->col, 2);
    f.app.mode = ModeDoubleView;
    QVERIFY(!f.tools.marks().walker);
    QCOMPARE(f.tools.toolKey(Qt::Key_Up).used, false);
}

QTEST_GUILESS_MAIN(ToolsTest)
#include "test_editing_tools.moc"
