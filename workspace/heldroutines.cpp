#include "workspace/heldroutines.h"

#include <utility>

namespace tess {

HeldRoutines::~HeldRoutines()
{
    m_holding = false;
    release();
}

void HeldRoutines::release()
{
    if (std::exchange(m_palette, false))
        m_window.SetPalet();
    if (std::exchange(m_modeIndicator, false))
        m_window.DrawModeIndicator();
    m_memo.release();
    if (std::exchange(m_level, false))
        m_window.DrawLevel();
}

void HeldRoutines::DrawLevel()
{
    if (!m_table.hasCurrent()) {
        m_window.DrawLevel(); // nothing to wait for: the window draws nothing either
        return;
    }
    m_level = true;
    m_window.showMapTabs();
}

void HeldRoutines::DrawAround(int col, int row)
{
    if (std::exchange(m_level, false))
        m_window.DrawLevel();
    m_window.DrawAround(col, row);
}

// A message in the middle of the batch shows the map that is current by then.
Prompts &HeldRoutines::prompts()
{
    release();
    return m_window.prompts();
}

} // namespace tess
