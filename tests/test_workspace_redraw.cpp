// What the window redraws after an edit comes from the workspace's notice: the edit itself
// calls none of the window's drawing routines, and the notice comes before the others of
// its command, so that overlays and menus follow a canvas already drawn.
#include "core/canvaschange.h"
#include "core/constants.h"
#include "fakeeditor.h"
#include "workspacefixture.h"
#include "safety/writejobs.h"
#include "testsupport.h"
#include "workspace/workspace.h"

#include <QTemporaryDir>
#include <QTest>

using namespace tess;
using namespace tess::testing;

namespace {

struct DrawLog : FakeEditor {
    using FakeEditor::FakeEditor;
    void DrawAround(int col, int row) override { log << QStringLiteral("DrawAround(%1,%2)").arg(col).arg(row); }
};

struct Edited : WorkspaceFixture<DrawLog> {

    Edited()
    {
        workspace->newMap();
        QObject::connect(workspace.get(), &Workspace::canvasChanged, workspace.get(), [this](const CanvasChange &c) {
            window.log << QStringLiteral("told");
            redrawChange(window, c);
        });
        QObject::connect(workspace.get(), &Workspace::historyChanged, workspace.get(),
                         [this] { window.log << QStringLiteral("history"); });
        window.log.clear();
    }
};

} // namespace

class WorkspaceRedrawTest : public QObject {
    Q_OBJECT

private slots:
    void editsRedrawFromTheNotice()
    {
        Edited e;
        const auto draws = [&e] {
            QStringList drawn = e.window.log.filter(QStringLiteral("Draw"));
            drawn.removeIf([](const QString &s) { return s == QLatin1String("DrawModeIndicator"); });
            return drawn;
        };
        e.workspace->setNote(2, 1, CellNote{QStringLiteral("A"), QStringLiteral("宝箱")});
        QCOMPARE(e.window.log.mid(0, 3), (QStringList{"told", "DrawAround(2,1)", "history"}));
        QCOMPARE(draws(), QStringList{"DrawAround(2,1)"});

        for (const bool undo : {true, false}) {
            e.window.log.clear();
            undo ? e.workspace->undo() : e.workspace->redo();
            QCOMPARE(e.window.log.mid(0, 3), (QStringList{"told", "DrawAround(2,1)", "history"}));
            QCOMPARE(draws(), QStringList{"DrawAround(2,1)"});
        }
    }

    // A command with nothing to redraw tells no change.
    void nothingChangedTellsNothing()
    {
        Edited e;
        e.workspace->undo(); // an empty history
        e.workspace->setNote(500, 500, CellNote{QStringLiteral("A"), QString()}); // off the map
        QVERIFY(!e.window.log.contains(QStringLiteral("told")));
    }
};

QTEST_MAIN(WorkspaceRedrawTest)
#include "test_workspace_redraw.moc"
