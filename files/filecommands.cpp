#include "files/filecommands.h"

#include "core/texts.h"
#include "files/dirlisting.h"

namespace tess {

namespace {

bool refuseWithoutMap(DocumentContext &ctx)
{
    if (ctx.app.mode != ModeNoMap && ctx.table.hasCurrent())
        return false;
    ctx.routines.prompts().message(texts::noMapToSave());
    return true;
}

void showSaveDialog(FileDialogHost &dialog)
{
    dialog.showFileDialog(dialogSetupFor(DialogMode::Save, dialog.directoryPath()));
}

} // namespace

DialogMode dialogModeOf(const QString &okCaption)
{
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
    QString &path = ctx.table.mapPath[ctx.table.currentMap - 1];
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

FileOutcome dialogAccepted(DocumentContext &ctx, const QString &okCaption, const QString &nameBox)
{
    if (dialogModeOf(okCaption) == DialogMode::Load)
        return LoadFile(ctx, nameBox);
    StoreMemoPane(ctx.table, ctx.routines.memoPane());
    QString path = nameBox; // the name box itself keeps what the user typed
    return SaveFile(ctx, path);
}

void filesDropped(DocumentContext &ctx, const QStringList &paths)
{
    for (const QString &path : paths)
        LoadFile(ctx, path);
}

} // namespace tess
