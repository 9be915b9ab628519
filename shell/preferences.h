#pragma once

#include <QString>
#include <QVariant>

namespace tess {

// The program's own preferences beyond settings.dat: preferences.ini (an INI file) in the
// data folder. Read afresh on each call, written as soon as a value changes.
class Preferences {
public:
    explicit Preferences(const QString &dataDir);

    QString path() const { return m_path; }
    QVariant value(const QString &key, const QVariant &fallback) const;
    // False when the file could not be written; a value as already stored writes nothing.
    bool setValue(const QString &key, const QVariant &value);

private:
    QString m_path;
};

} // namespace tess
