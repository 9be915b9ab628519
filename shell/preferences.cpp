/*
 * Keeps named texts in a small INI file, with no copy of the values in memory. A lookup parses the
 * whole file; a change is checked, merged into what the file holds at that moment and written back
 * as a whole. Only the pairs of the [General] section pass through that merge, so anything else in
 * the file is gone after a write. Between calls the object remembers just the path, the callback
 * and whether the last write failed.
 */
#include "shell/preferences.h"

#include "files/textfile.h"

#include <QDir>

namespace tess {

namespace {

constexpr qint64 PreferencesByteLimit = 64 * 1024;

// Names and values stay on their line and keep the "=" apart, so the file reads back the same.
bool writable(const QString &text, bool isName)
{
    // A name "a=b" with the value "c" would read back as "a" with "b=c". An "=" inside a value is
    // harmless, since the reader splits at the first one.
    for (QChar c : text)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || (isName && (c == QLatin1Char('=') || c == QLatin1Char('['))))
            return false;
    // The reader takes the blanks around a value away.
    return isName ? !text.trimmed().isEmpty() : text == text.trimmed();
}

} // namespace

Preferences::Preferences(const QString &dataDir) : m_path(QDir(dataDir).filePath(fileName())) {}

QMap<QString, QString> Preferences::values() const
{
    const auto bytes = readPlainFileBytes(m_path, PreferencesByteLimit);
    return bytes ? valuesOf(*bytes) : QMap<QString, QString>();
}

// The fallback stands in for a missing name only; a value stored empty comes back as an empty
// text.
QVariant Preferences::value(const QString &name, const QVariant &fallback) const
{
    const QMap<QString, QString> all = values();
    const auto it = all.constFind(name);
    return it == all.cend() ? fallback : QVariant(*it);
}

bool Preferences::flag(const QString &name, bool fallback) const
{
    // Only these exact lower-case words count: "True", "1" or a missing entry gives the fallback.
    const QString v = values().value(name);
    if (v == QLatin1String("true"))
        return true;
    if (v == QLatin1String("false"))
        return false;
    return fallback;
}

bool Preferences::setValue(const QString &name, const QVariant &value)
{
    return setValues({{name, value.toString()}});
}

bool Preferences::setValues(const QMap<QString, QString> &changed)
{
    // Every pair is checked before the file is touched. A refusal returns here without reaching
    // the failure report, which is for failed writes alone.
    for (auto it = changed.cbegin(); it != changed.cend(); ++it)
        if (!writable(it.key(), true) || !writable(it.value(), false))
            return false;
    QMap<QString, QString> all = values();
    bool same = QFile::exists(m_path);
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        // value() gives an empty text for a missing name too, so contains() is what gets a new,
        // empty entry written.
        same = same && all.contains(it.key()) && all.value(it.key()) == it.value();
        all.insert(it.key(), it.value());
    }
    if (same)
        return true; // nothing changed: the file is left as it is
    const bool written = writeFileBytes(m_path, bytesOf(all)) == WriteError::None;
    // m_failing still tells of the previous write here, so it must be updated after this test:
    // fail, fail, succeed, fail reports the first and the last.
    if (!written && !m_failing && m_report)
        m_report(m_path);
    m_failing = !written;
    return written;
}

bool Preferences::setFlag(const QString &name, bool on)
{
    return setValue(name, on ? QStringLiteral("true") : QStringLiteral("false"));
}

QByteArray Preferences::bytesOf(const QMap<QString, QString> &values)
{
    QByteArray bytes = "[General]\n";
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        bytes += it.key().toUtf8() + '=' + it.value().toUtf8() + '\n';
    return bytes;
}

QMap<QString, QString> Preferences::valuesOf(const QByteArray &bytes)
{
    QMap<QString, QString> values;
    // Pairs standing before any section header count as [General].
    bool general = true;
    for (const QByteArray &raw : bytes.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            general = line == QLatin1String("[General]");
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Covers a line without "=" (-1) and one with an empty name (0).
        if (!general || eq <= 0)
            continue;
        // A name that occurs twice keeps its last value.
        values.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return values;
}

} // namespace tess
