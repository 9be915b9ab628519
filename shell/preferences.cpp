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
    const QSettings file(m_path, QSettings::IniFormat);
    return file.value(key, fallback);
}

bool Preferences::setValue(const QString &key, const QVariant &value)
{
    QSettings file(m_path, QSettings::IniFormat);
    if (file.contains(key) && file.value(key).toString() == value.toString())
        return true; // nothing changed: the file is left as it is
    file.setValue(key, value);
    file.sync();
    return file.status() == QSettings::NoError;
}

} // namespace tess
