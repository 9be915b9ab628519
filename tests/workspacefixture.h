#pragma once

#include "core/mapstore.h"
#include "fakeeditor.h"
#include "jobsatonce.h"
#include "testsupport.h"
#include "workspace/workspace.h"

#include <QTemporaryDir>
#include <memory>

namespace tess::testing {

// The workspace without a window, over a data folder of its own with the shipped defaults,
// no map open: Window stands for the window (FakeEditor, or one that records more).
template <typename Window = FakeEditor>
struct WorkspaceFixture {
    QTemporaryDir dir;
    std::unique_ptr<MapTable> table = MapTable::create();
    AppState app;
    Window window{*table};
    JobsAtOnce jobs;
    std::unique_ptr<Workspace> workspace;

    WorkspaceFixture()
    {
        copyShippedFiles(dir.path(), {"defalut.dat"});
        app.mode = ModeNoMap;
        workspace = std::make_unique<Workspace>(*table, app, placesOf(dir.path()), jobs);
        workspace->attach(window);
    }
};

} // namespace tess::testing
