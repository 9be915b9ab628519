#pragma once

// A main window stand-in for benchmarks of the commands: every routine does nothing, the
// memo pane is a string and every question is answered yes. A benchmark overrides what it
// measures (the full and the local redraw).

#include "core/memopane.h"
#include "core/prompts.h"
#include "core/routines.h"

namespace tess {

class QuietWindow : public EditorRoutines, public MemoText, public Prompts {
public:
    bool InitSetting() override { return true; }
    void SetPalet() override {}
    void SetPosition() override {}
    void DrawLevel() override {}
    void DrawModeIndicator() override {}
    void SetView() override {}
    void setLargeSteps(int, int) override {}
    void clearCanvas() override {}
    void addMapTab(const QString &) override {}
    void removeMapTab(int) override {}
    void selectMapTab(int) override {}
    int selectedMapTab() const override { return 1; }
    void setMapTabCaption(int, const QString &) override {}
    void hideMapTabs() override {}
    void hideFileDialog() override {}
    MemoText &memoPane() override { return *this; }
    Prompts &prompts() override { return *this; }
    QString memoText() const override { return m_memo; }
    void setMemoText(const QString &text) override { m_memo = text; }
    void message(const QString &) override {}
    bool question(const QString &) override { return true; }

private:
    QString m_memo;
};

} // namespace tess
