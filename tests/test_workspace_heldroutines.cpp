// The window's routines while the maps of one drop open: what would be drawn again and
// again waits and is drawn once, from the state it would have drawn last.
#include "fakeeditor.h"
#include "workspace/heldroutines.h"

#include <QTest>

using namespace tess;
using namespace tess::testing;

class HeldRoutinesTest : public QObject {
    Q_OBJECT

private:
    // A store with one map open and current.
    static void openOne(Editor &e)
    {
        e.table->mapCount = 1;
        e.table->currentMap = 1;
    }

private slots:
    void waitingRoutinesRunOnceAtTheEnd_data()
    {
        QTest::addColumn<QStringList>("calls");    // what the commands call while held
        QTest::addColumn<QStringList>("whileHeld"); // what reaches the window meanwhile
        QTest::addColumn<QStringList>("atEnd");     // and when the hold ends
        QTest::newRow("nothing waits") << QStringList{"SetPosition", "SetView"}
                                       << QStringList{"SetPosition", "SetView"} << QStringList{};
        QTest::newRow("each refresh once, in the window's order")
            << QStringList{"DrawLevel", "SetPalet", "DrawModeIndicator", "show:a", "DrawLevel", "SetPalet",
                           "DrawModeIndicator", "show:b"}
            << QStringList{"showMapTabs", "showMapTabs"}
            << QStringList{"SetPalet", "DrawModeIndicator", "show", "DrawLevel"};
        QTest::newRow("a local redraw draws the waiting level first")
            << QStringList{"DrawLevel", "DrawAround", "DrawAround"}
            << QStringList{"showMapTabs", "DrawLevel", "DrawAround", "DrawAround"} << QStringList{};
        QTest::newRow("a message shows what is current by then")
            << QStringList{"DrawLevel", "SetPalet", "show:a", "message", "DrawLevel"}
            << QStringList{"showMapTabs", "SetPalet", "show", "DrawLevel", "message:m", "showMapTabs"}
            << QStringList{"DrawLevel"};
    }
    void waitingRoutinesRunOnceAtTheEnd()
    {
        QFETCH(QStringList, calls);
        QFETCH(QStringList, whileHeld);
        QFETCH(QStringList, atEnd);
        Editor e;
        openOne(e);
        struct ShowingEditor : FakeEditor {
            using FakeEditor::FakeEditor;
            void showMapTabs() override { log << QStringLiteral("showMapTabs"); }
            void DrawAround(int, int) override { log << QStringLiteral("DrawAround"); }
        } window(*e.table);
        bool holding = false;
        HeldMemo held(window, holding);
        {
            HeldRoutines routines(*e.table, window, held, holding);
            QVERIFY(holding);
            for (const QString &call : calls) {
                if (call == QLatin1String("DrawLevel"))
                    routines.DrawLevel();
                else if (call == QLatin1String("DrawAround"))
                    routines.DrawAround(1, 2);
                else if (call == QLatin1String("SetPalet"))
                    routines.SetPalet();
                else if (call == QLatin1String("DrawModeIndicator"))
                    routines.DrawModeIndicator();
                else if (call == QLatin1String("SetPosition"))
                    routines.SetPosition();
                else if (call == QLatin1String("SetView"))
                    routines.SetView();
                else if (call == QLatin1String("message"))
                    routines.prompts().message(QStringLiteral("m"));
                else if (call.startsWith(QLatin1String("show:")))
                    routines.memoPane().setMemoText(call.mid(5));
            }
            QCOMPARE(window.log, whileHeld);
            window.log.clear();
        }
        QVERIFY(!holding);
        QCOMPARE(window.log, atEnd);
        if (calls.contains(QStringLiteral("show:b")))
            QCOMPARE(window.pane, QStringLiteral("b"));
    }

    // Reading the memo back while held gives the text shown last, without the box: the next
    // map stores its memo before the last one's shows.
    void memoReadBackWhileHeld()
    {
        Editor e;
        openOne(e);
        e.window.pane = QStringLiteral("before");
        bool holding = false;
        HeldMemo held(e.window, holding);
        {
            HeldRoutines routines(*e.table, e.window, held, holding);
            routines.memoPane().setMemoText(QStringLiteral("first"));
            QCOMPARE(routines.memoPane().memoText(), QStringLiteral("first"));
            QCOMPARE(e.window.pane, QStringLiteral("before"));
        }
        QCOMPARE(e.window.pane, QStringLiteral("first"));
        // Afterwards the memo goes straight to the box.
        held.setMemoText(QStringLiteral("after"));
        QCOMPARE(e.window.pane, QStringLiteral("after"));
    }

    // With no map open there is nothing to wait for: the redraw goes to the window, which
    // draws nothing, and nothing is drawn again at the end.
    void noMapNoWait()
    {
        Editor e;
        bool holding = false;
        HeldMemo held(e.window, holding);
        {
            HeldRoutines routines(*e.table, e.window, held, holding);
            routines.DrawLevel();
        }
        QCOMPARE(e.window.log, QStringList{"DrawLevel"});
    }
};

QTEST_MAIN(HeldRoutinesTest)
#include "test_workspace_heldroutines.moc"
