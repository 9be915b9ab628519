#pragma once

#include <QMap>
#include <QString>

namespace tess {

// The editor's own choices that last across runs (which adjacent levels are shown, and
// whatever later needs the same), kept apart from settings.dat in preferences.ini in the
// data folder: an INI file of one [General] section, one "name=value" line each. A value
// is written to the file as soon as it changes. A missing or unreadable file leaves every
// value at its default; a line that is not "name=value" is skipped.
class Preferences {
public:
    explicit Preferences(const QString &dataDir);

    static QString fileName() { return QStringLiteral("preferences.ini"); }

    QString value(const QString &name, const QString &fallback = QString()) const;
    bool flag(const QString &name, bool fallback = false) const;
    // False when the file could not be written; the value is kept for this run all the same.
    bool setValue(const QString &name, const QString &value);
    bool setFlag(const QString &name, bool on);

    // The file's bytes for these values, and the values read from such bytes.
    static QByteArray bytesOf(const QMap<QString, QString> &values);
    static QMap<QString, QString> valuesOf(const QByteArray &bytes);

private:
    QString m_path;
    QMap<QString, QString> m_values;
};

} // namespace tess
