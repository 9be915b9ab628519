#pragma once

#include <QString>

namespace tess {

// unreadable/ inside recovery/, where copies and indexes that cannot be read are kept.
QString unreadableFolder(const QString &folder);

// Moves a file of recovery/ (a link itself, never what it points to) into the folder for
// unreadable files, under a name not taken there yet. When unreadable/ is not a real folder
// (a link, a file), the first real folder "unreadable-<n>" beside it takes the files, made
// if need be: nothing is ever moved through a link. False when the file stays where it is.
bool putAside(const QString &folder, const QString &path);

} // namespace tess
