/*
 * Carries out the open, save and save-as commands, the file dialog's OK and file drops. A command
 * that needs a path only shows the dialog and returns; the path arrives later in dialogAccepted,
 * which takes the mode from the OK caption, has nameBoxUse sort out the name box and then loads,
 * saves, asks for a name or reports a folder. The caption is thus the only link between showing
 * the dialog and accepting it, so dialogSetupFor and dialogModeOf must use the same text.
 */
#include "files/filecommands.h"

#include "core/texts.h"
#include "files/dirlisting.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace tess {

namespace {

// True means the user has been told and the command must stop. Passing this check also ensures
// there is a current slot, which saveCommand then uses as an index.
bool refuseWithoutMap(DocumentContext &ctx)
{
    if (ctx.app.mode != ModeNoMap && ctx.table.hasCurrent())
        return false;
    ctx.routines.prompts().message(texts::noMapToSave());
    return true;
}

bool endsWithSeparator(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) || path.endsWith(QDir::separator());
}

// The part after the last separator.
QString fileNamePart(const QString &path)
{
    // Without a separator both searches give -1, and the whole text is the name.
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

void showSaveDialog(FileDialogHost &dialog)
{
    dialog.showFileDialog(dialogSetupFor(DialogMode::Save, dialog.directoryPath()));
}

} // namespace

DialogMode dialogModeOf(const QString &okCaption)
{
    // Any caption other than the save one counts as loading.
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

void openCommand(FileDialogHost &dialog)
{
    dialog.showFileDialog(dialogSetupFor(DialogMode::Load, dialog.directoryPath()));
}

void saveCommand(DocumentContext &ctx, FileDialogHost &dialog)
{
    if (refuseWithoutMap(ctx))
        return;
    // A reference, not a copy: a change SaveFile makes to the path stays with the map.
    QString &path = ctx.table.mapPath[ctx.table.currentSlot()];
    if (!path.isEmpty()) {
        SaveFile(ctx, path);
        return;
    }
    showSaveDialog(dialog);
}

void saveAsCommand(DocumentContext &ctx, FileDialogHost &dialog)
{
    if (refuseWithoutMap(ctx))
        return;
    showSaveDialog(dialog);
}

// The order of the tests decides. With "/maps" shown while saving, "/other/" opens that folder
// although it ends with a separator, "/maps/" asks for a name, and "/maps" opens the shown folder
// again. While loading, "/maps/" opens it too. Canonical paths are compared, so a symbolic link to
// the shown folder counts as the same one. With an empty shownFolder, any folder named counts as
// another.
NameBoxUse nameBoxUse(DialogMode mode, const QString &nameBox, const QString &shownFolder)
{
    // A folder the lists cannot show goes the normal way, to its failure message.
    const QFileInfo named(nameBox);
    const bool folder = !nameBox.isEmpty() && named.isDir() && named.isReadable() && named.isExecutable();
    // Another folder typed in, with its separator or not, is where the user wants to go.
    if (folder && named.canonicalFilePath() != QFileInfo(shownFolder).canonicalFilePath())
        return NameBoxUse::OpenFolder;
    if (mode == DialogMode::Save && namesNoFile(nameBox))
        return NameBoxUse::AskForName;
    return folder ? NameBoxUse::OpenFolder : NameBoxUse::LoadOrSave;
}

FileOutcome dialogAccepted(DocumentContext &ctx, const QString &okCaption, const QString &nameBox,
                           const QString &shownFolder)
{
    const DialogMode mode = dialogModeOf(okCaption);
    switch (nameBoxUse(mode, nameBox, shownFolder)) {
    case NameBoxUse::AskForName:
        ctx.routines.prompts().message(texts::enterFileName());
        return FileOutcome::Failed;
    case NameBoxUse::OpenFolder:
        return FileOutcome::FolderNamed;
    case NameBoxUse::LoadOrSave:
        break;
    }
    if (mode == DialogMode::Load)
        return LoadFile(ctx, nameBox);
    StoreMemoPane(ctx.table, ctx.routines.memoPane());
    QString path = nameBox; // the name box itself keeps what the user typed
    return SaveFile(ctx, path);
}

void filesDropped(DocumentContext &ctx, const QStringList &paths)
{
    // Results are dropped on purpose of the loop: a file that fails does not keep the later ones
    // from loading.
    for (const QString &path : paths)
        LoadFile(ctx, path);
}

} // namespace tess
