#pragma once

#include "files/dirlisting.h"

#include <QComboBox>

namespace tess {

// The drive list: the mounted volumes, the root first. Choosing one reports its root path.
class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget *parent = nullptr);
    // Selects the volume that holds path, without reporting a change.
    void showVolumeOf(const QString &path);
    QString currentRoot() const;

signals:
    void driveChanged(const QString &rootPath);

private:
    QList<DriveEntry> m_drives;
};

} // namespace tess
