/*
 * Supplies the contents of a drive, a directory and a file list as plain values, read from the
 * mounted volumes and the file system at each call, with nothing cached. driveIndexFor,
 * directoryOnDrive and currentDirIndex only search or compare what they are given, and they rely
 * on the order and form the list builders produce. Paths are made absolute and clean before they
 * are compared or split, so that spelling differences do not matter.
 */
#include "files/dirlisting.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <algorithm>

namespace tess {

namespace {

bool holdsUserFiles(const QStorageInfo &volume)
{
    static const QStringList pseudo{QStringLiteral("proc"), QStringLiteral("sysfs"),
                                    QStringLiteral("devpts"), QStringLiteral("cgroup"),
                                    QStringLiteral("cgroup2"), QStringLiteral("securityfs"),
                                    QStringLiteral("debugfs"), QStringLiteral("tracefs"),
                                    QStringLiteral("mqueue"), QStringLiteral("pstore"),
                                    QStringLiteral("bpf"), QStringLiteral("configfs"),
                                    QStringLiteral("fusectl"), QStringLiteral("hugetlbfs"),
                                    QStringLiteral("autofs"), QStringLiteral("binfmt_misc"),
                                    QStringLiteral("nsfs"), QStringLiteral("devtmpfs")};
    // Types are excluded by name, so a type not in the list, such as tmpfs, is still shown.
    return volume.isValid() && volume.isReady()
        && !pseudo.contains(QString::fromLatin1(volume.fileSystemType()));
}

QString sep() { return QString(QDir::separator()); }

} // namespace

QList<DriveEntry> driveEntries()
{
    QList<DriveEntry> drives{{QDir::rootPath(), QDir::rootPath()}};
    QStringList others;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        const QString root = QDir::toNativeSeparators(volume.rootPath());
        // The root already heads the list, and a mount point reported twice is listed once.
        if (root == QDir::rootPath() || !holdsUserFiles(volume) || others.contains(root))
            continue;
        others << root;
    }
    std::sort(others.begin(), others.end());
    for (const QString &root : others)
        drives.append({root, root});
    return drives;
}

// Mount points nest, so the longest match wins: "/media/usb/a" lies in both "/" (length 1) and
// "/media/usb" (length 10) and gets the latter. The slash added before the prefix test keeps
// "/media/usb2" out of "/media/usb"; "/" is tested on its own because "//" would match nothing.
// With no match, or an empty list, the answer is 0.
int driveIndexFor(const QList<DriveEntry> &drives, const QString &path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    int best = 0;
    qsizetype bestLength = -1;
    for (int i = 0; i < drives.size(); ++i) {
        const QString root = QDir::cleanPath(drives[i].rootPath);
        const bool inside = clean == root || root == QDir::rootPath()
            || clean.startsWith(root + QLatin1Char('/'));
        if (inside && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    return best;
}

QString directoryOnDrive(const QList<DriveEntry> &drives, const QString &rootPath,
                         const QString &currentDir)
{
    const int index = driveIndexFor(drives, currentDir);
    // The range check matters for an empty list, where driveIndexFor still answers 0.
    const bool onThatDrive = index >= 0 && index < drives.size()
        && QDir::cleanPath(drives[index].rootPath) == QDir::cleanPath(rootPath);
    return onThatDrive ? currentDir : rootPath;
}

QList<DirEntry> dirEntries(const QString &dir)
{
    const QString clean = QDir::cleanPath(QFileInfo(dir).absoluteFilePath());
    QList<DirEntry> entries;
    entries.append({QDir::rootPath(), QDir::rootPath(), 0, true});
    const QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString path;
    // For "/home/user" this adds "/home" at depth 1 and "/home/user" at depth 2, so the
    // subdirectories below get depth 3.
    for (const QString &part : parts) {
        path += QLatin1Char('/') + part;
        entries.append({path, part, int(entries.size()), true});
    }
    const int depth = int(entries.size());
    const QStringList subdirs = QDir(clean).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : subdirs)
        entries.append({joinPath(clean, name), name, depth, false});
    return entries;
}

int currentDirIndex(const QList<DirEntry> &entries)
{
    // The open entries form a chain from the root down, so the last open one is the directory
    // itself.
    int index = 0;
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].open)
            index = i;
    return index;
}

QStringList matchingFiles(const QString &dir, const QString &pattern)
{
    // The converted pattern is anchored and must fit the whole name: "*.map*" takes "A.MAP" and
    // "a.map.bak" but not "amap".
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern),
                                QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    const auto files = QDir(dir).entryInfoList(QDir::Files | QDir::NoDotAndDotDot,
                                               QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &info : files)
        if (re.match(info.fileName()).hasMatch())
            names << info.fileName();
    return names;
}

QString joinPath(const QString &dir, const QString &name)
{
    return withTrailingSeparator(dir) + name;
}

QString withTrailingSeparator(const QString &dir)
{
    // An empty dir becomes the separator alone, so joining a name to it gives a path from the
    // root.
    return dir.endsWith(sep()) ? dir : dir + sep();
}

} // namespace tess
