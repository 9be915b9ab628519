#pragma once

#include "core/documentcommands.h"
#include "files/filedialog.h"
#include "files/loadsave.h"

#include <QString>
#include <QStringList>

namespace tess {

// File > Open: always the dialog; the open-map limit is told once a file is chosen.
void openCommand(FileDialogHost &dialog);
// File > Save: to the map's own path when it has one (an appended ".map" stays in the
// path), else through the dialog. Nothing to save while no map is open.
void saveCommand(DocumentContext &ctx, FileDialogHost &dialog);
// File > Save as: always the dialog.
void saveAsCommand(DocumentContext &ctx, FileDialogHost &dialog);

// OK (or a double click on a file) in the dialog: saves or loads the name box's path by the
// dialog's OK caption. On anything but Done the dialog stays open with its contents; on
// FolderNamed the dialog is to show that folder.
FileOutcome dialogAccepted(DocumentContext &ctx, const QString &okCaption, const QString &nameBox,
                           const QString &shownFolder = QString());

// Files dropped onto the map area: each is loaded in the drop's order, each failure or the
// open-map limit told on its own.
void filesDropped(DocumentContext &ctx, const QStringList &paths);

} // namespace tess
