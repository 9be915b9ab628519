#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace tess {

// A save writes a map's side files (its notes) before its map file. Between the two, the map
// on disk is the old one and its notes the new ones: a save cut short there (a kill, a power
// cut) would leave a pair that does not belong together. So before the first side file is
// touched, the save writes a record of what it changes; once the map file is written (or the
// side files put back after a failure), the record goes. A record found at the next start
// whose map file did not become the new one puts the side files back as they were: the map
// and its side files on disk are then the old pair, and the new work is in the recovery copy.
struct SideChange {
    QString path;
    std::optional<QByteArray> oldBytes; // none: there was no file (read back empty: kept beside the record)
    std::optional<QByteArray> newMark;  // of the bytes written; none: the file is removed
};
struct SaveRecord {
    QString mapPath;
    QByteArray newMapMark; // of the map file's new bytes
    std::vector<SideChange> sides;
};

// The mark a record keeps of a file's bytes: the same on every machine and every run.
QByteArray contentMark(const QByteArray &bytes);

QByteArray saveRecordBytes(const SaveRecord &record);
std::optional<SaveRecord> readSaveRecord(const QByteArray &bytes);

// One save's record in folder, under a name of this process, removed by end() or when it
// goes out of scope. No folder: no record is kept (and begin() succeeds).
class SaveRecordFile {
public:
    explicit SaveRecordFile(QString folder) : m_folder(std::move(folder)) {}
    ~SaveRecordFile() { end(); }
    SaveRecordFile(const SaveRecordFile &) = delete;
    SaveRecordFile &operator=(const SaveRecordFile &) = delete;

    // False when the record could not be written whole: the save must not go on.
    bool begin(const SaveRecord &record);
    void end();

private:
    QString m_folder;
    QString m_path;
    size_t m_sides = 0;
};

// Every record in folder left by a process that no longer runs: its side files put back
// where its map file is not the new one, then the record removed. A record whose side files
// changed since (another save, another program) leaves them alone. Gives how many records
// put something back.
int settleInterruptedSaves(const QString &folder);

} // namespace tess
