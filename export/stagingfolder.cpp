#include "export/stagingfolder.h"

#include "files/fittedname.h"
#include "export/ownermark.h"
#include "files/textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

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

} // namespace

StagingFolder::StagingFolder(const QString &target) : m_dir(stagingTemplate(target))
{
    m_valid = m_dir.isValid() && writeFileBytes(m_dir.filePath(MarkName), ownerMark()) == WriteError::None;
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
