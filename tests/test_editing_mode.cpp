/*
 * Checks how the editing mode changes. Two toggles, numbered 0 and 1, are reached by modifier keys
 * or by clicks on the indicator, and changedMode() turns a mode and a toggle into the next mode.
 * The key sequence and the click rows pass the toggle they get on to changedMode(), so they cover
 * the path from input to mode and not just the toggle number. Modes travel through the test tables
 * as plain ints.
 */
#include "core/constants.h"
#include "editing/modetable.h"

#include <QTest>

using namespace tess;

class ModeTest : public QObject {
    Q_OBJECT
private slots:
    void table_data();
    void table();
    void keySequenceFromEdit();
    void keys();
    void indicatorClicks_data();
    void indicatorClicks();
};

void ModeTest::table_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("toggle");
    QTest::addColumn<int>("after");
    // Toggle 0 belongs to ModeAltEdit and toggle 1 to ModeEdgeLock. A toggle whose mode is already
    // on leads back to ModeEdit; the other one replaces the current mode, so the two never
    // combine.
    QTest::newRow("edit 0") << int(ModeEdit) << 0 << int(ModeAltEdit);
    QTest::newRow("edit 1") << int(ModeEdit) << 1 << int(ModeEdgeLock);
    QTest::newRow("lock 0") << int(ModeEdgeLock) << 0 << int(ModeAltEdit);
    QTest::newRow("lock 1") << int(ModeEdgeLock) << 1 << int(ModeEdit);
    QTest::newRow("alt 0") << int(ModeAltEdit) << 0 << int(ModeEdit);
    QTest::newRow("alt 1") << int(ModeAltEdit) << 1 << int(ModeEdgeLock);
    // From here on the mode must come back unchanged: it is not one of the three editing modes, or
    // the toggle is neither 0 nor 1.
    QTest::newRow("no map") << int(ModeNoMap) << 0 << int(ModeNoMap);
    QTest::newRow("double view") << int(ModeDoubleView) << 1 << int(ModeDoubleView);
    QTest::newRow("toggle 2") << int(ModeEdit) << 2 << int(ModeEdit);
    QTest::newRow("toggle -1") << int(ModeAltEdit) << -1 << int(ModeAltEdit);
}

void ModeTest::table()
{
    QFETCH(int, mode);
    QFETCH(int, toggle);
    QTEST(int(changedMode(mode, toggle)), "after");
}

void ModeTest::keySequenceFromEdit()
{
    qint32 mode = ModeEdit;
    // Control turns the lock on, Shift replaces it with ModeAltEdit, and a second Shift returns to
    // ModeEdit. Each step starts from the mode the last one left.
    const qint32 expected[] = {ModeEdgeLock, ModeAltEdit, ModeEdit};
    const int keys[] = {Qt::Key_Control, Qt::Key_Shift, Qt::Key_Shift};
    for (int i = 0; i < 3; ++i) {
        const auto toggle = keyToggle(keys[i]);
        // A failed QVERIFY leaves the function, so the optional is not dereferenced while empty.
        QVERIFY(toggle);
        mode = changedMode(mode, *toggle);
        QCOMPARE(mode, expected[i]);
    }
}

void ModeTest::keys()
{
    QCOMPARE(keyToggle(Qt::Key_Shift), std::optional<int>(0));
    QCOMPARE(keyToggle(Qt::Key_Control), std::optional<int>(1));
    for (int key : {int(Qt::Key_Alt), int(Qt::Key_S), int(Qt::Key_Meta), int(Qt::Key_Return)})
        QVERIFY(!keyToggle(key));
}

void ModeTest::indicatorClicks_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("button");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("after");
    // The indicator is split at 135: y from 0 to 134 gives toggle 0, from 135 to 269 toggle 1, and
    // 270 is past its end.
    QTest::newRow("y 0") << int(ModeEdit) << 1 << 0.0 << int(ModeAltEdit);
    QTest::newRow("y 134") << int(ModeEdit) << 1 << 134.0 << int(ModeAltEdit);
    // Halves round to the even number, so 134.5 stays in the upper part; rounding up would give
    // 135 and toggle 1.
    QTest::newRow("y 134.5 rounds to 134") << int(ModeEdit) << 1 << 134.5 << int(ModeAltEdit);
    QTest::newRow("y 135") << int(ModeEdit) << 1 << 135.0 << int(ModeEdgeLock);
    QTest::newRow("y 269") << int(ModeEdit) << 1 << 269.0 << int(ModeEdgeLock);
    QTest::newRow("y 270") << int(ModeEdit) << 1 << 270.0 << int(ModeEdit);
    QTest::newRow("right button") << int(ModeEdit) << 2 << 0.0 << int(ModeEdit);
    QTest::newRow("double view") << int(ModeDoubleView) << 1 << 0.0 << int(ModeDoubleView);
    QTest::newRow("lit toggle 1 off") << int(ModeEdgeLock) << 1 << 200.0 << int(ModeEdit);
}

void ModeTest::indicatorClicks()
{
    QFETCH(int, mode);
    QFETCH(int, button);
    QFETCH(double, y);
    const auto toggle = indicatorToggle(mode, button, y);
    // An empty toggle means the click changes nothing, so the old mode is what gets compared.
    QTEST(toggle ? int(changedMode(mode, *toggle)) : mode, "after");
}

QTEST_GUILESS_MAIN(ModeTest)
#include "test_editing_mode.moc"
