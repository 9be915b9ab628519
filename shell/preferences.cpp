/*
 * Keeps values by key in an INI file. Each call opens its own QSettings, so the object itself
 * holds only the path.
 */
#include "shell/preferences.h"

#include <QDir>
#include <QSettings>

namespace tess {

Preferences::Preferences(const QString &dataDir)
    : m_path(QDir(dataDir).filePath(QStringLiteral("preferences.ini")))
{
}

QVariant Preferences::value(const QString &key, const QVariant &fallback) const
{
    return QSettings(m_path, QSettings::IniFormat).value(key, fallback);
}

bool Preferences::setValue(const QString &key, const QVariant &value)
{
    QSettings settings(m_path, QSettings::IniFormat);
    if (settings.contains(key) && settings.value(key) == value)
        return true;
    settings.setValue(key, value);
    // The sync writes at once; without it the status would not yet tell whether the file could be
    // written.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace tess
