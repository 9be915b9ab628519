/*
 * Turns the File menu's commands, the dialog's OK and dropped files into LoadFile and SaveFile
 * calls. Open and Save as only show the dialog and return; the work follows when dialogAccepted is
 * called with its OK caption and name box. Both save commands first pass refuseWithoutMap, which
 * tells the user when there is no map.
 */
#include "files/filecommands.h"

#include "core/texts.h"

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

void openCommand(FileDialogHost &dialog)
{
    dialog.showFileDialog(dialogSetupFor(DialogMode::Load, dialog.directoryPath()));
}

void saveCommand(DocumentContext &ctx, FileDialogHost &dialog)
{
    if (refuseWithoutMap(ctx))
        return;
    // A reference into the table, so that a ".map" SaveFile appends stays with the map.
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
    // Only a save gets here, and the pane's text is stored in the table before SaveFile runs.
    StoreMemoPane(ctx.table, ctx.routines.memoPane());
    QString path = nameBox; // the name box itself keeps what the user typed
    return SaveFile(ctx, path);
}

void filesDropped(DocumentContext &ctx, const QStringList &paths)
{
    // A failed load does not end the loop.
    for (const QString &path : paths)
        LoadFile(ctx, path);
}

} // namespace tess
