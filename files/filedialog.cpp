/*
 * Decides what the file dialog starts with and what its OK means. dialogSetupFor puts the OK
 * caption in, and dialogModeOf later reads the mode back from that caption, so both must use the
 * same text. nameBoxUse then looks at the name box and the disk to pick between opening a folder,
 * asking for a name and going on to the load or save.
 */
#include "files/filedialog.h"

#include "core/texts.h"
#include "files/dirlisting.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace tess {

namespace {

bool endsWithSeparator(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) || path.endsWith(QDir::separator());
}

// The part after the last separator.
QString fileNamePart(const QString &path)
{
    // With no separator both searches give -1, so cut + 1 is 0 and the whole path is the name.
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QDir::separator()));
    return path.mid(cut + 1);
}

bool namesNoFile(const QString &nameBox)
{
    if (endsWithSeparator(nameBox))
        return true;
    const QString name = fileNamePart(nameBox);
    return name.isEmpty() || name == QStringLiteral(".map");
}

} // namespace

DialogMode dialogModeOf(const QString &okCaption)
{
    // Any caption but the save one means loading.
    return okCaption == texts::saveDialogOk() ? DialogMode::Save : DialogMode::Load;
}

QString nameBoxForCommand(DialogMode mode, const QString &directoryPath)
{
    return mode == DialogMode::Save ? withTrailingSeparator(directoryPath) : directoryPath;
}

QString nameBoxForDirectory(const QString &directoryPath)
{
    return withTrailingSeparator(directoryPath);
}

QString nameBoxForFile(const QString &directoryPath, const QString &fileName)
{
    return joinPath(directoryPath, fileName);
}

DialogSetup dialogSetupFor(DialogMode mode, const QString &directoryPath)
{
    if (mode == DialogMode::Save)
        return {texts::saveDialogCaption(), texts::saveDialogOk(), nameBoxForCommand(mode, directoryPath)};
    return {texts::openDialogCaption(), texts::openDialogOk(), nameBoxForCommand(mode, directoryPath)};
}

NameBoxUse nameBoxUse(DialogMode mode, const QString &nameBox, const QString &shownFolder)
{
    // A folder the lists cannot show goes the normal way, to its failure message.
    const QFileInfo named(nameBox);
    const bool folder = !nameBox.isEmpty() && named.isDir() && named.isReadable() && named.isExecutable();
    // Another folder typed in, with its separator or not, is where the user wants to go.
    if (folder && named.canonicalFilePath() != QFileInfo(shownFolder).canonicalFilePath())
        return NameBoxUse::OpenFolder;
    // A folder that gets this far is the shown one: saving to "/a/b/" asks for a name, while
    // "/a/b" falls through and opens it again.
    if (mode == DialogMode::Save && namesNoFile(nameBox))
        return NameBoxUse::AskForName;
    return folder ? NameBoxUse::OpenFolder : NameBoxUse::LoadOrSave;
}

} // namespace tess
