#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tess {

// The hidden folder a set of files is made in beside where it goes, so that it can be moved
// in by a rename: ".<target's name>-XXXXXX" (the name cut to the file-name limit), holding
// the owner mark of this process while it is being filled. Removed with what it holds when
// the object goes, unless it became the target.
class StagingFolder {
public:
    explicit StagingFolder(const QString &target);

    bool isValid() const { return m_valid; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    // Takes the owner mark out, before the folder itself is renamed to become the target.
    bool dropMark();
    // Moves the files of these names into the target: the whole folder by one rename when the
    // target does not exist yet, else file by file over the target's files of the same names.
    // All or nothing: when one cannot go in, the ones moved so far are taken out again and the
    // target's old files put back, so the target is left as it was.
    bool moveInto(const QString &target, const QStringList &names);

private:
    bool moveIntoFolder(const QString &target, const QStringList &names);

    QTemporaryDir m_dir;
    bool m_valid = false;
};

// Removes from folder the staging folders that a program killed before it could clean up
// left behind: only folders (not links) named as staging folders are, holding an owner mark
// of ours that names a process no longer running. The number removed.
int removeAbandonedStagingFolders(const QString &folder);

} // namespace tess
