#include "shell/preferences.h"

#include "files/textfile.h"

#include <QDir>
#include <QMap>
#include <QStringList>

namespace tess {

namespace {

const QString Section = QStringLiteral("[General]");

// "[General]" and one "key=value" line each, UTF-8: the INI file QSettings reads and writes
// for plain values, written here through the checked writer so that a full disk is a failure.
QMap<QString, QString> readEntries(const QString &path)
{
    QMap<QString, QString> entries;
    const auto bytes = readFileBytes(path, SmallFileByteLimit);
    if (!bytes)
        return entries;
    for (const QString &line : QString::fromUtf8(*bytes).split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        const qsizetype eq = trimmed.indexOf(QLatin1Char('='));
        if (trimmed.startsWith(QLatin1Char('[')) || eq <= 0)
            continue;
        entries.insert(trimmed.left(eq).trimmed(), trimmed.mid(eq + 1).trimmed());
    }
    return entries;
}

QByteArray entriesBytes(const QMap<QString, QString> &entries)
{
    QString text = Section + QLatin1Char('\n');
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        text += it.key() + QLatin1Char('=') + it.value() + QLatin1Char('\n');
    return text.toUtf8();
}

// Keys and values are the program's own: plain words, numbers and true/false.
bool plain(const QString &text)
{
    return !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('='));
}

} // namespace

Preferences::Preferences(const QString &dataDir)
    : m_path(QDir(dataDir).filePath(QStringLiteral("preferences.ini")))
{
}

QVariant Preferences::value(const QString &key, const QVariant &fallback) const
{
    const QMap<QString, QString> entries = readEntries(m_path);
    const auto it = entries.constFind(key);
    return it == entries.cend() ? fallback : QVariant(*it);
}

bool Preferences::setValue(const QString &key, const QVariant &value)
{
    const QString text = value.toString();
    if (!plain(key) || key.isEmpty() || !plain(text))
        return false;
    QMap<QString, QString> entries = readEntries(m_path);
    if (entries.value(key, QString()) == text && entries.contains(key))
        return true; // nothing changed: the file is left as it is
    entries.insert(key, text);
    return writeFileBytes(m_path, entriesBytes(entries)) == WriteError::None;
}

} // namespace tess
