#include "app/mainwindow.h"

#include "app/mainmenu.h"
#include "app/mapview.h"
#include "app/notedialog.h"
#include "editing/noteinput.h"
#include "ui/mapcanvas.h"
#include "ui/pointercodes.h"

#include <QAction>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>

// Notes on cells as the window shows them: the 注記 tool's dialog and the canvas's tooltip.

namespace tess {

namespace {

// The canvas's tooltip events, handed to the window.
class TipFilter : public QObject {
public:
    TipFilter(QObject *parent, std::function<bool(const QPoint &, const QPoint &)> show)
        : QObject(parent), m_show(std::move(show))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip)
            return QObject::eventFilter(watched, event);
        const auto *help = static_cast<QHelpEvent *>(event);
        if (!m_show(help->pos(), help->globalPos())) {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }

private:
    std::function<bool(const QPoint &, const QPoint &)> m_show;
};

} // namespace

void MainWindow::connectNotes()
{
    connect(&m_workspace, &Workspace::noteEditAsked, this, &MainWindow::editNoteAt, Qt::QueuedConnection);
    MapCanvas *canvas = m_view->mainDisplay;
    canvas->installEventFilter(
        new TipFilter(canvas, [this](const QPoint &at, const QPoint &global) { return showNoteTip(at, global); }));
}

void MainWindow::editNoteAt(int col, int row)
{
    if (!m_workspace.tools().toolsAvailable())
        return;
    if (!m_noteDialog)
        m_noteDialog = new NoteDialog(this);
    const int slot = m_table.currentSlot();
    const int level = m_table.current().data.NowFloor;
    m_noteDialog->ask(m_workspace.shownNote(col, row), [this, slot, level, col, row](const std::optional<CellNote> &note) {
        // The dialog is window-modal: the map and level stay, unless a command came by the keys.
        if (m_table.hasCurrent() && m_table.currentSlot() == slot && m_table.current().data.NowFloor == level)
            m_workspace.setNote(col, row, note);
    });
}

bool MainWindow::showNoteTip(const QPoint &widgetPos, const QPoint &globalPos)
{
    MapCanvas *canvas = m_view->mainDisplay;
    // The canvas reports the pointer unzoomed; its tooltip event does not.
    const double toPicture = 100.0 / canvas->zoom();
    const QString tip = noteTipAt(m_table, m_app, pixelsToTwips(widgetPos.x() * toPicture),
                                  pixelsToTwips(widgetPos.y() * toPicture));
    if (tip.isEmpty())
        return false;
    // Plain text, whatever it holds: no markup is read from a note.
    QToolTip::showText(globalPos, Qt::convertFromPlainText(tip, Qt::WhiteSpacePre), canvas);
    return true;
}

void MainWindow::showFound(int level, int col, int row)
{
    Q_UNUSED(level);
    Q_UNUSED(col);
    Q_UNUSED(row);
}

} // namespace tess
