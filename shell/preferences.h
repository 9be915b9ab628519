#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

#include <functional>

namespace tess {

// The editor's own choices that last across runs (the zoom step, which adjacent levels are
// shown, and whatever later needs the same), kept apart from settings.dat in preferences.ini
// in the data folder: an INI file of one [General] section, one "name=value" line each. A
// value is written to the file as soon as it changes. A missing or unreadable file leaves
// every value at its default; a line that is not "name=value" is skipped. The file is read
// afresh for each value and each change, so that several holders of it never write over
// each other's values.
class Preferences {
public:
    explicit Preferences(const QString &dataDir);

    static QString fileName() { return QStringLiteral("preferences.ini"); }
    QString path() const { return m_path; }

    QVariant value(const QString &name, const QVariant &fallback = QVariant()) const;
    bool flag(const QString &name, bool fallback = false) const;
    // False when the file could not be written or the text would not read back the same
    // ("=" or "[" in a name, a line end anywhere,
    // blanks at either end of a value); the file is then left as it was.
    bool setValue(const QString &name, const QVariant &value);
    // Several values in one write: all of them are written, or none when one is refused.
    bool setValues(const QMap<QString, QString> &changed);
    bool setFlag(const QString &name, bool on);

    // Who is told when the file cannot be written (its path), once: at the first failure,
    // and again only after a write succeeded in between, however often the values change.
    void reportFailuresTo(std::function<void(const QString &path)> report) { m_report = std::move(report); }

    // The file's bytes for these values, and the values read from such bytes.
    static QByteArray bytesOf(const QMap<QString, QString> &values);
    static QMap<QString, QString> valuesOf(const QByteArray &bytes);

private:
    QMap<QString, QString> values() const;

    QString m_path;
    std::function<void(const QString &path)> m_report;
    bool m_failing = false; // the last write failed, and was told
};

} // namespace tess
