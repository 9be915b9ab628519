/*
 * Fills a combo box once, at construction, from driveEntries(), so that row n stands for
 * m_drives[n]. A choice by the user is reported as driveChanged with the volume's root path.
 */
#include "ui/drivelist.h"

#include <QSignalBlocker>

namespace tess {

DriveList::DriveList(QWidget *parent) : QComboBox(parent), m_drives(driveEntries())
{
    setEditable(false);
    for (const DriveEntry &drive : m_drives)
        addItem(drive.text, drive.rootPath);
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < m_drives.size())
            emit driveChanged(m_drives[index].rootPath);
    });
}

void DriveList::showVolumeOf(const QString &path)
{
    // Setting the index in code does not emit activated; the blocker silences currentIndexChanged
    // as well.
    const QSignalBlocker block(this);
    setCurrentIndex(driveIndexFor(m_drives, path));
}

QString DriveList::currentRoot() const
{
    const int index = currentIndex();
    return index >= 0 && index < m_drives.size() ? m_drives[index].rootPath : QString();
}

} // namespace tess
