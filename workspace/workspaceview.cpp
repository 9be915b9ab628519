/*
 * Changes the view state kept in the workspace and m_app, then redraws through m_routines or emits
 * a signal so that listeners can follow.
 */
#include "workspace/workspace.h"

#include "core/constants.h"
#include "core/texts.h"
#include "editing/modetable.h"
#include "editing/palette.h"

#include <utility>

namespace tess {

void Workspace::toggleDoubleView()
{
    if (m_app.mode == ModeNoMap) {
        m_routines->prompts().message(texts::noMapShown());
        return;
    }
    m_doubleView = !m_doubleView;
    emit doubleViewChanged(m_doubleView);
    m_routines->SetView();
    tell(); // the tools other than the pen rest in the double view
}

void Workspace::flipModeToggle(int toggle)
{
    if (toggle < 0 || toggle > 1)
        return;
    setMode(changedMode(m_app.mode, toggle));
    m_routines->DrawModeIndicator();
}

void Workspace::setMode(qint32 mode)
{
    // The exchange stores the new mode and yields the old one, so the signal goes out only on a
    // real change.
    if (std::exchange(m_app.mode, mode) != mode)
        emit modeChanged(mode);
}

void Workspace::palettePressed(int button, double xTw, double yTw)
{
    if (!pressPalette(m_app, button, xTw, yTw))
        return;
    m_routines->SetPalet();
    tell();
}

void Workspace::splitterPressed(double yTw) { m_splitterDrag.pressed(yTw); }

void Workspace::splitterMoved(double yTw)
{
    const SplitterDrag::Step step = m_splitterDrag.moved(m_app.memoPaneHeight, yTw);
    // The height is kept on every move, while the signal waits until the step asks for a relayout.
    m_app.memoPaneHeight = step.paneHeight;
    if (step.relayout)
        emit memoPaneMoved();
}

} // namespace tess
