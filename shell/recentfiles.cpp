/*
 * Keeps a bounded list of map paths in numbered preference entries. A change reads the stored
 * list, moves each given path to the front in turn and stores all the entries together; nothing is
 * cached between calls.
 */
#include "shell/recentfiles.h"

#include "shell/preferences.h"

#include <QDir>
#include <QFileInfo>

namespace tess::recentfiles {

namespace {

QString keyOf(int number) { return QStringLiteral("recentFile") + QString::number(number); }

// One file named two ways ("a/../b.map", "./b.map") is one entry.
QString sameFile(const QString &path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

} // namespace

QStringList listed(const Preferences &preferences)
{
    QStringList list;
    for (int n = 1; n <= Limit; ++n) {
        const QString path = preferences.value(keyOf(n)).toString();
        if (!path.isEmpty() && !list.contains(path))
            list << path;
    }
    return list;
}

QStringList withFirst(const QStringList &list, const QString &path)
{
    // The new path is stored absolute and cleaned, while older entries keep their stored form and
    // are only compared in the cleaned one.
    const QString first = sameFile(path);
    QStringList result{first};
    for (const QString &entry : list)
        if (result.size() < Limit && sameFile(entry) != first)
            result << entry;
    return result;
}

bool remember(Preferences &preferences, const QString &path) { return rememberAll(preferences, {path}); }

bool rememberAll(Preferences &preferences, const QStringList &paths)
{
    QStringList list = listed(preferences);
    for (const QString &path : paths)
        list = withFirst(list, path);
    QMap<QString, QString> values;
    // Slots past the end of the list are written as empty texts, which clears what they held: with
    // three paths, entries 4 to 8 become empty.
    for (int n = 1; n <= Limit; ++n)
        values.insert(keyOf(n), list.value(n - 1));
    return preferences.setValues(values);
}

QString itemCaption(int number, const QString &path)
{
    QString shown = QDir::toNativeSeparators(path);
    // A menu takes a single "&" as the access-key mark, so the path's own are doubled before ours
    // is added: entry 2 for "a&b.map" reads "&2 a&&b.map".
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QLatin1Char('&') + QString::number(number) + QLatin1Char(' ') + shown;
}

} // namespace tess::recentfiles
