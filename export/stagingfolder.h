#pragma once

#include <QString>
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
    // The folder is the target now: it stays.
    void keep() { m_dir.setAutoRemove(false); }

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
};

// Removes from folder the staging folders that a program killed before it could clean up
// left behind: only folders (not links) named as staging folders are, holding an owner mark
// of ours that names a process no longer running. The number removed.
int removeAbandonedStagingFolders(const QString &folder);

} // namespace tess
