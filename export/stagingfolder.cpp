#include "export/stagingfolder.h"

#include "files/fittedname.h"
#include "export/ownermark.h"
#include "files/textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <sys/stat.h>

namespace tess {

namespace {

const QString MarkName = QStringLiteral(".tessarel-owner");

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

} // namespace

StagingFolder::StagingFolder(const QString &target) : m_dir(stagingTemplate(target))
{
    // QTemporaryDir makes its folder private; this one becomes an ordinary folder of pictures.
    m_valid = m_dir.isValid() && ::chmod(QFile::encodeName(m_dir.path()).constData(), ordinaryFolderMode()) == 0
              && writeFileBytes(m_dir.filePath(MarkName), ownerMark()) == WriteError::None;
}

bool StagingFolder::dropMark() { return QFile::remove(m_dir.filePath(MarkName)); }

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
