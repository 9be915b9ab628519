#pragma once

// A main window stand-in for the user commands: it records every routine, question, message
// and memo pane access in one log, in call order, answers questions from a script and keeps a
// tab strip and tile-sheet holders of its own.

#include "core/documentcommands.h"
#include "core/mapstore.h"
#include "core/memopane.h"
#include "core/prompts.h"
#include "core/routines.h"

#include <QSet>
#include <QStringList>

namespace tess::testing {

class FakeEditor : public EditorRoutines, public MemoText, public Prompts {
public:
    explicit FakeEditor(MapTable &table) : m_table(table) {}

    // --- what the test sets up
    QList<bool> answers;        // questions take the next answer; none left counts as No
    QSet<QString> brokenSheets; // sheet file names that fail to load
    QString pane;               // the memo text box (plain newlines)

    // --- what the test reads
    mutable QStringList log;
    QStringList tabs;
    int selectedTab = 0;
    bool tabsShown = false;
    bool dialogShown = true;
    QString wallSheet; // the holders: the names last loaded into them
    QString floorSheet;
    QStringList messages() const { return log.filter(QStringLiteral("message:")); }

    bool InitSetting() override
    {
        log << QStringLiteral("InitSetting");
        const MapData &map = m_table.mapSlots[m_table.currentMap - 1].data;
        if (brokenSheets.contains(map.WallFileName))
            return false;
        wallSheet = map.WallFileName;
        if (brokenSheets.contains(map.FloorFileName))
            return false;
        floorSheet = map.FloorFileName;
        return true;
    }
    void SetPalet() override { log << QStringLiteral("SetPalet"); }
    void SetPosition() override { log << QStringLiteral("SetPosition"); }
    void DrawLevel() override
    {
        log << QStringLiteral("DrawLevel");
        tabsShown = true;
    }
    void DrawModeIndicator() override { log << QStringLiteral("DrawModeIndicator"); }
    void SetView() override { log << QStringLiteral("SetView"); }
    void setLargeSteps(int h, int v) override { log << QStringLiteral("setLargeSteps(%1,%2)").arg(h).arg(v); }
    void clearCanvas() override { log << QStringLiteral("clearCanvas"); }

    void addMapTab(const QString &caption) override
    {
        log << QStringLiteral("addMapTab(%1)").arg(caption);
        tabs << caption;
        selectedTab = int(tabs.size());
    }
    void removeMapTab(int number) override
    {
        log << QStringLiteral("removeMapTab(%1)").arg(number);
        tabs.removeAt(number - 1);
        selectedTab = std::min(selectedTab, int(tabs.size()));
    }
    void selectMapTab(int number) override
    {
        log << QStringLiteral("selectMapTab(%1)").arg(number);
        selectedTab = number;
    }
    int selectedMapTab() const override { return selectedTab; }
    void setMapTabCaption(int number, const QString &caption) override
    {
        log << QStringLiteral("setMapTabCaption(%1,%2)").arg(number).arg(caption);
        tabs[number - 1] = caption;
    }
    void hideMapTabs() override
    {
        log << QStringLiteral("hideMapTabs");
        tabsShown = false;
    }
    void hideFileDialog() override
    {
        log << QStringLiteral("hideFileDialog");
        dialogShown = false;
    }
    MemoText &memoPane() override { return *this; }
    Prompts &prompts() override { return *this; }

    // The memo pane: a read is StoreMemoPane, a write is ShowMemoPane.
    QString memoText() const override
    {
        log << QStringLiteral("store");
        return pane;
    }
    void setMemoText(const QString &text) override
    {
        log << QStringLiteral("show");
        pane = text;
    }

    void message(const QString &text) override { log << QStringLiteral("message:") + text; }
    bool question(const QString &text) override
    {
        log << QStringLiteral("question:") + text;
        return answers.isEmpty() ? false : answers.takeFirst();
    }

private:
    MapTable &m_table;
};

// The store and a fake window around it, as the commands get them from main().
struct Editor {
    std::unique_ptr<MapTable> table = MapTable::create();
    AppState app;
    FakeEditor window{*table};
    DocumentContext ctx{*table, app, window};

    Editor() { app.mode = ModeNoMap; }
};

} // namespace tess::testing
