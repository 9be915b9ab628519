#pragma once

#include <QString>
#include <QVariant>

namespace tess {

// The editor's own preferences, named values in preferences.ini (INI) in the data folder,
// apart from settings.dat, whose lines are fixed. A value is written as soon as it changes.
class Preferences {
public:
    explicit Preferences(const QString &dataDir);

    QVariant value(const QString &key, const QVariant &fallback = QVariant()) const;
    // False when the file could not be written; the value still holds for this run.
    bool setValue(const QString &key, const QVariant &value);

    QString path() const { return m_path; }

private:
    QString m_path;
};

} // namespace tess
