#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tess {

// What the drive, directory and file lists show, on a file system without drive letters:
// the "drives" are the mounted volumes, the root first; the directory list shows the chain of
// ancestors of the current directory down to it, then its subdirectories.

struct DriveEntry {
    QString rootPath; // where the volume is mounted, e.g. "/" or "/media/usb"
    QString text;     // what the list shows
};

// Mount points in the order shown: "/" first, then the others by path. Pseudo file systems
// that hold no user files (proc, sysfs and the like) are left out.
QList<DriveEntry> driveEntries();
// The entry whose volume holds path (the longest mount point that is a prefix of it).
int driveIndexFor(const QList<DriveEntry> &drives, const QString &path);
// Where the directory list goes when the user picks the volume mounted at rootPath: the
// process's current directory when it lies on that volume, else the volume's root.
QString directoryOnDrive(const QList<DriveEntry> &drives, const QString &rootPath,
                         const QString &currentDir);

struct DirEntry {
    QString path;   // full path, no trailing separator except for the root
    QString text;   // the directory's own name ("/" for the root)
    int depth = 0;  // indentation level
    bool open = false; // an ancestor or the current directory itself
};

// The ancestors of dir from the root down, dir itself, then its subdirectories sorted by
// name (hidden ones left out). dir is made absolute and clean.
QList<DirEntry> dirEntries(const QString &dir);
// The index of dir itself in dirEntries(dir).
int currentDirIndex(const QList<DirEntry> &entries);

// Names of the plain files of dir that match pattern ("*.map*"; case does not matter, as
// users bring files from systems where it does not), sorted by name.
QStringList matchingFiles(const QString &dir, const QString &pattern);

// dir joined with name by the platform's separator, without doubling it after the root.
QString joinPath(const QString &dir, const QString &name);
// dir with the platform's separator appended unless it already ends with one.
QString withTrailingSeparator(const QString &dir);

} // namespace tess
