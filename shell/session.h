#pragma once

#include "core/mapstore.h"
#include "core/prompts.h"
#include "shell/windowsettings.h"

#include <QList>
#include <QRect>
#include <QString>

namespace tess {

// Start-up: the values of settings.dat in the data folder over the defaults (the
// designed geometry, a 1500-twip pane, an empty text). A missing file keeps them all.
WindowSettings loadWindowSettings(const QString &dataDir, const WindowSettings &defaults);

// The geometry start-up applies: the one read, unless it would put the window outside every
// screen; then the designed one. The pane height and the text are kept either way.
WindowSettings geometryToApply(const WindowSettings &read, const WindowSettings &designed,
                               const QList<QRect> &screensPx);

// What start-up keeps of the settings in the application state.
void storeWindowSettings(AppState &app, const WindowSettings &settings);

// A confirmed exit: deletes memo.html, then writes settings.dat from the values given. Each
// step is tried whatever became of the other; nothing is shown to the user. False when
// settings.dat could not be written (the old one then stays as it was).
bool closeSession(const QString &dataDir, const WindowSettings &current);

// The same, and when settings.dat could not be written, a message that says so and where it
// is (shown with native separators). The exit goes on either way.
void closeSessionTelling(const QString &dataDir, const WindowSettings &current, Prompts &prompts);

} // namespace tess
