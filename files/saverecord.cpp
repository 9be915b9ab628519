#include "files/saverecord.h"

#include "files/sidefile.h"
#include "files/sidefiles.h"
#include "files/textfile.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <utility>

namespace tess {

namespace {

constexpr quint32 RecordMagic = 0x54535256; // "TSRV"
constexpr quint32 RecordVersion = 1;
const QString RecordPrefix = QStringLiteral(".saving-");
// A record and the old bytes beside it are read by the editor alone, whoever may read the
// files they stand for.
constexpr unsigned OwnerOnly = 0600;

QString recordName()
{
    return RecordPrefix + QString::number(::getpid()) + QLatin1Char('-')
        + QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

// The old bytes of a record's side file lie beside the record, exactly as they were, so that
// a save needs no more room for them than their backup takes.
QString keptName(const QString &recordPath, size_t index) { return recordPath + QLatin1Char('.') + QString::number(index); }

// A record's name, or one of the files kept beside it: the process that wrote it and the
// record's own name; nothing when the name is neither.
struct RecordName {
    qint64 writer = 0;
    QString record;
};
std::optional<RecordName> recordNameOf(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\.saving-(\\d+)-[0-9a-f]{8})(?:\\.\\d+)?$"));
    const auto match = pattern.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    return RecordName{match.captured(2).toLongLong(), match.captured(1)};
}

bool stillRunning(qint64 pid)
{
    if (pid == ::getpid())
        return false; // a record of this process at its start was left by a run before it
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

std::optional<QByteArray> markOfFile(const QString &path, bool followLinks)
{
    const std::optional<QByteArray> bytes = followLinks ? readFileBytes(path) : readSideFile(path, MapFileByteLimit);
    if (!bytes)
        return std::nullopt;
    return contentMark(*bytes);
}

// Whether the side file is what the save wrote: its new bytes, or gone for a removal.
bool holdsWhatWasWritten(const SideChange &side)
{
    if (!side.newMark)
        return sideFileKind(side.path) == SideFileKind::Absent;
    return markOfFile(side.path, false) == side.newMark;
}

bool putBack(const SideChange &side, const QString &kept)
{
    if (!side.oldBytes)
        return removeSideFile(side.path);
    const std::optional<QByteArray> bytes = readPlainFileBytes(kept);
    return bytes && writeSideFile(side.path, *bytes) == WriteError::None;
}

// The record's side files as they were, where the map file did not become the new one.
// False when something could not be put back: the record stays for the next start.
bool settle(const QString &recordPath, const SaveRecord &record, bool &putSomethingBack)
{
    if (markOfFile(record.mapPath, true) == record.newMapMark)
        return true;
    bool all = true;
    for (size_t i = 0; i < record.sides.size(); ++i)
        if (holdsWhatWasWritten(record.sides[i])) {
            const bool done = putBack(record.sides[i], keptName(recordPath, i));
            putSomethingBack = putSomethingBack || done;
            all = all && done;
        }
    return all;
}

void removeRecord(const QString &recordPath, size_t sides)
{
    QFile::remove(recordPath);
    for (size_t i = 0; i < sides; ++i)
        QFile::remove(keptName(recordPath, i));
}

// What a record may touch: a map file named by a whole path, and only side files beside it.
// A record that names anything else was not written by a save, and is not followed.
bool namesOnlySideFiles(const SaveRecord &record)
{
    if (!QDir::isAbsolutePath(record.mapPath) || !record.mapPath.endsWith(QStringLiteral(".map")))
        return false;
    for (const SideChange &side : record.sides)
        if (!isSideFileOf(side.path, record.mapPath))
            return false;
    return true;
}

// The record is the editor's own: a regular file of the user's.
bool ownRecord(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
}

} // namespace

QByteArray contentMark(const QByteArray &bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

QByteArray saveRecordBytes(const SaveRecord &record)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << RecordMagic << RecordVersion << record.mapPath << record.newMapMark << quint32(record.sides.size());
    for (const SideChange &side : record.sides)
        out << side.path << side.oldBytes.has_value() << side.newMark.has_value() << side.newMark.value_or(QByteArray());
    return bytes;
}

std::optional<SaveRecord> readSaveRecord(const QByteArray &bytes)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint32 version = 0;
    quint32 count = 0;
    SaveRecord record;
    in >> magic >> version >> record.mapPath >> record.newMapMark >> count;
    if (in.status() != QDataStream::Ok || magic != RecordMagic || version != RecordVersion || count > 16)
        return std::nullopt;
    for (quint32 i = 0; i < count; ++i) {
        SideChange side;
        bool hasOld = false;
        bool hasNew = false;
        QByteArray mark;
        in >> side.path >> hasOld >> hasNew >> mark;
        if (hasOld)
            side.oldBytes = QByteArray(); // kept in a file of its own beside the record
        if (hasNew)
            side.newMark = mark;
        record.sides.push_back(std::move(side));
    }
    if (in.status() != QDataStream::Ok || !in.atEnd() || !namesOnlySideFiles(record))
        return std::nullopt;
    return record;
}

bool SaveRecordFile::begin(const SaveRecord &record)
{
    end();
    if (m_folder.isEmpty())
        return true;
    if (!QDir().mkpath(m_folder))
        return false;
    m_path = QDir(m_folder).filePath(recordName());
    m_sides = record.sides.size();
    // The kept bytes first: a record is only ever found with everything it names.
    for (size_t i = 0; i < record.sides.size(); ++i)
        if (record.sides[i].oldBytes
            && writeFileBytesAs(keptName(m_path, i), *record.sides[i].oldBytes, OwnerOnly) != WriteError::None) {
            end();
            return false;
        }
    if (writeFileBytesAs(m_path, saveRecordBytes(record), OwnerOnly) != WriteError::None) {
        end();
        return false;
    }
    return true;
}

void SaveRecordFile::end()
{
    if (m_path.isEmpty())
        return;
    removeRecord(m_path, m_sides);
    m_path.clear();
}

int settleInterruptedSaves(const QString &folder)
{
    if (folder.isEmpty())
        return 0;
    int settled = 0;
    const QDir dir(folder);
    QStringList seen;
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        const std::optional<RecordName> of = recordNameOf(name);
        if (!of || seen.contains(of->record) || stillRunning(of->writer))
            continue;
        seen << of->record;
        const QString recordPath = dir.filePath(of->record);
        const std::optional<QByteArray> bytes =
            ownRecord(recordPath) ? readPlainFileBytes(recordPath, SmallFileByteLimit) : std::nullopt;
        const std::optional<SaveRecord> record = bytes ? readSaveRecord(*bytes) : std::nullopt;
        bool putSomethingBack = false;
        if (record && !settle(recordPath, *record, putSomethingBack))
            continue;
        settled += putSomethingBack ? 1 : 0;
        // A record cut short before it was written whole changed nothing yet: its kept files go.
        removeRecord(recordPath, record ? record->sides.size() : 16);
    }
    return settled;
}

} // namespace tess
