#pragma once

#include "core/mapstore.h"
#include "core/routines.h"
#include "workspace/heldmemo.h"

namespace tess {

// The window's routines while several maps open at once. Each map that opens becomes current
// and draws its level, its palette and its mode indicator and shows its memo; of several, only
// the last map's would stay. So those wait, and release() does each once, from the state it
// would have drawn last: before a question or message is shown over the window, and at the
// end of the batch. A waiting redraw shows the tab strip at once, as the redraw would; a local
// redraw draws the waiting level first. The rest goes straight on.
class HeldRoutines : public EditorRoutines {
public:
    // memo is the window's memo pane as held while holding is true; it holds from here to
    // the end of the batch.
    HeldRoutines(const MapTable &table, EditorRoutines &window, HeldMemo &memo, bool &holding)
        : m_table(table), m_window(window), m_memo(memo), m_holding(holding)
    {
        m_holding = true;
    }
    ~HeldRoutines() override;

    // Draws what waits; later routines wait again until the batch ends.
    void release();

    bool InitSetting() override { return m_window.InitSetting(); }
    void SetPalet() override { m_palette = true; }
    void SetPosition() override { m_window.SetPosition(); }
    void DrawLevel() override;
    void DrawAround(int col, int row) override;
    void DrawModeIndicator() override { m_modeIndicator = true; }
    void SetView() override { m_window.SetView(); }
    void setLargeSteps(int horizontal, int vertical) override { m_window.setLargeSteps(horizontal, vertical); }
    void clearCanvas() override { m_window.clearCanvas(); }
    void addMapTab(const QString &caption) override { m_window.addMapTab(caption); }
    void removeMapTab(int number) override { m_window.removeMapTab(number); }
    void selectMapTab(int number) override { m_window.selectMapTab(number); }
    int selectedMapTab() const override { return m_window.selectedMapTab(); }
    void setMapTabCaption(int number, const QString &caption) override { m_window.setMapTabCaption(number, caption); }
    void hideMapTabs() override { m_window.hideMapTabs(); }
    void showMapTabs() override { m_window.showMapTabs(); }
    void hideFileDialog() override { m_window.hideFileDialog(); }
    MemoText &memoPane() override { return m_memo; }
    Prompts &prompts() override;

private:
    const MapTable &m_table;
    EditorRoutines &m_window;
    HeldMemo &m_memo;
    bool &m_holding;
    bool m_palette = false;
    bool m_modeIndicator = false;
    bool m_level = false;
};

} // namespace tess
