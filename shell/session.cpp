/*
 * Carries the window's geometry, pane height and one text from run to run through the settings
 * file. At start they are read over defaults, checked against the screens and copied into the
 * application state; at exit the current values are written back, with a message if that fails.
 */
#include "shell/session.h"

#include "core/rounding.h"
#include "core/texts.h"
#include "files/textfile.h"
#include "shell/programfiles.h"

#include <QDir>
#include <QFile>

namespace tess {

WindowSettings loadWindowSettings(const QString &dataDir, const WindowSettings &defaults)
{
    const auto bytes = readFileBytes(settingsFilePath(dataDir), SmallFileByteLimit);
    if (!bytes)
        return defaults;
    return readWindowSettings(*bytes, defaults);
}

WindowSettings geometryToApply(const WindowSettings &read, const WindowSettings &designed,
                               const QList<QRect> &screensPx)
{
    // The settings are in twips and the screens in pixels, so the rectangle is converted before
    // the two are compared.
    const QRect outer = pixelRect(read.left, read.top, read.width, read.height);
    if (geometryOnSomeScreen(outer, screensPx))
        return read;
    // Starting from the designed settings replaces position and size together, so a saved size is
    // never paired with a designed position.
    WindowSettings applied = designed;
    applied.paneHeight = read.paneHeight;
    applied.text = read.text;
    return applied;
}

bool closeSession(const QString &dataDir, const WindowSettings &current)
{
    QFile::remove(memoHtmlPath(dataDir));
    const auto bytes = windowSettingsBytes(current);
    // Without bytes, when the text has no CP932 form, nothing is written and the result is false.
    return bytes && writeFileBytes(settingsFilePath(dataDir), *bytes) == WriteError::None;
}

void closeSessionTelling(const QString &dataDir, const WindowSettings &current, Prompts &prompts)
{
    if (!closeSession(dataDir, current))
        prompts.message(texts::settingsNotWritten(QDir::toNativeSeparators(settingsFilePath(dataDir))));
}

void storeWindowSettings(AppState &app, const WindowSettings &settings)
{
    // The casts keep 16 bits, so values must lie within -32768..32767, as those read from the file
    // do; 40000 would become -25536.
    app.windowLeft = static_cast<qint16>(settings.left);
    app.windowTop = static_cast<qint16>(settings.top);
    app.windowWidth = static_cast<qint16>(settings.width);
    app.windowHeight = static_cast<qint16>(settings.height);
    app.memoPaneHeight = static_cast<qint16>(settings.paneHeight);
    app.settingsText = settings.text;
}

} // namespace tess
