#include "export/stagingfolder.h"

#include "files/fittedname.h"
#include "export/ownermark.h"
#include "files/textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tess {

namespace {

const QString MarkName = QStringLiteral(".tessarel-owner");
// Inside the staging folder: the target's old files while the new ones go in.
const QString ReplacedName = QStringLiteral(".tessarel-replaced");

QString stagingTemplate(const QString &target)
{
    const QFileInfo info(QDir::cleanPath(QDir(target).absolutePath()));
    return QDir(info.path()).filePath(fittedFileName(QLatin1Char('.') + info.fileName(), QStringLiteral("-XXXXXX")));
}

// ".<name>-" and the six letters or digits QTemporaryDir puts in for XXXXXX.
bool namedAsStaging(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^\\..+-[A-Za-z0-9]{6}$"));
    return pattern.match(name).hasMatch();
}

bool abandoned(const QString &staging)
{
    const QFileInfo mark(QDir(staging).filePath(MarkName));
    if (mark.isSymLink() || !mark.isFile())
        return false;
    const auto bytes = readFileBytes(mark.filePath(), SmallFileByteLimit);
    return bytes && markOwner(*bytes) == MarkOwner::Gone;
}

// The mode a folder made by mkdir gets: all rights less the process's umask, read from the
// system's own account of this process (setting the umask to read it would race the writer
// thread's files). 022 when it cannot be read.
mode_t ordinaryFolderMode()
{
    mode_t mask = 022;
    QFile status(QStringLiteral("/proc/self/status")); // its size reads as 0: read it as a stream
    if (!status.open(QIODevice::ReadOnly))
        return 0777 & ~mask;
    for (const QByteArray &line : status.read(SmallFileByteLimit).split('\n'))
        if (line.startsWith("Umask:")) {
            bool ok = false;
            const uint value = line.mid(6).trimmed().toUInt(&ok, 8);
            if (ok)
                mask = mode_t(value & 0777);
        }
    return 0777 & ~mask;
}

bool renamed(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// What stood at a name of the target before the new file went in.
enum class Old : quint8 {
    None,       // nothing
    Linked,     // a file, now also under a second name in the staging folder
    MovedAside, // a file, moved into the staging folder (a file system without second names)
};

// Keeps the target's file at path under keptPath, so that it can be put back; nullopt when
// it cannot be kept, or is a folder, which no file of ours replaces.
std::optional<Old> keepOld(const QString &path, const QString &keptPath)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0)
        return errno == ENOENT ? std::optional(Old::None) : std::nullopt;
    if (S_ISDIR(status.st_mode))
        return std::nullopt;
    // A second name leaves the target whole at every moment, a kill included.
    if (::link(name.constData(), QFile::encodeName(keptPath).constData()) == 0)
        return Old::Linked;
    if (renamed(path, keptPath))
        return Old::MovedAside;
    return std::nullopt;
}

struct Step {
    QString name;
    Old old = Old::None;
    bool in = false; // the new file is in the target
};

// Undoes one step of moving in: the old file back over the new one, or the new one taken out.
bool undo(const Step &step, const QDir &target, const QDir &kept)
{
    const QString path = target.filePath(step.name);
    if (step.old != Old::None)
        return renamed(kept.filePath(step.name), path);
    return !step.in || QFile::remove(path);
}

} // namespace

StagingFolder::StagingFolder(const QString &target) : m_dir(stagingTemplate(target))
{
    // QTemporaryDir makes its folder private; this one becomes an ordinary folder of pictures.
    m_valid = m_dir.isValid() && ::chmod(QFile::encodeName(m_dir.path()).constData(), ordinaryFolderMode()) == 0
              && writeFileBytes(m_dir.filePath(MarkName), ownerMark()) == WriteError::None;
}

bool StagingFolder::dropMark() { return QFile::remove(m_dir.filePath(MarkName)); }

bool StagingFolder::moveInto(const QString &target, const QStringList &names)
{
    const QFileInfo info(target);
    if (info.exists())
        return info.isDir() && moveIntoFolder(target, names);
    // A folder that becomes the target must not carry the mark into it.
    if (!dropMark() || !renamed(m_dir.path(), target))
        return false;
    m_dir.setAutoRemove(false); // it is the target now
    return true;
}

bool StagingFolder::moveIntoFolder(const QString &target, const QStringList &names)
{
    const QDir from(m_dir.path());
    const QDir to(target);
    const QDir kept(from.filePath(ReplacedName));
    std::vector<Step> steps;
    bool failed = !QDir().mkdir(kept.path());
    for (const QString &name : names) {
        if (failed)
            break;
        const std::optional<Old> old = keepOld(to.filePath(name), kept.filePath(name));
        if (!old) {
            failed = true;
            break;
        }
        steps.push_back({name, *old, renamed(from.filePath(name), to.filePath(name))});
        failed = !steps.back().in;
    }
    if (!failed)
        return true;
    bool putBack = true;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        putBack = undo(*step, to, kept) && putBack;
    if (!putBack) {
        // An old file that could not go back is still here: the folder stays, unmarked, so
        // that no sweep takes it.
        dropMark();
        m_dir.setAutoRemove(false);
    }
    return false;
}

int removeAbandonedStagingFolders(const QString &folder)
{
    int removed = 0;
    const QFileInfoList entries
        = QDir(folder).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        if (namedAsStaging(entry.fileName()) && abandoned(entry.filePath())
            && QDir(entry.filePath()).removeRecursively())
            ++removed;
    }
    return removed;
}

} // namespace tess
