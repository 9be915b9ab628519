#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tess {

// One recovery copy as the index names it: the copy's file in recovery/, the path the map
// belongs to (empty for a map never saved), its tab caption, the level shown and the memo
// box's text at the moment of the copy.
struct RecoveryEntry {
    QString copyFile;
    QString mapPath;
    QString caption;
    int shownLevel = 0;
    QString memoText;

    bool operator==(const RecoveryEntry &) const = default;
};

// The index file: a first line "TessarelRecovery = 1", then five lines per copy ("Copy = ",
// "Path = ", "Caption = ", "Level = ", "Memo = " and the value), CP932 with CR LF. A value
// keeps every character: a backslash, CR and LF are written as \\, \r and \n, and a character
// that would not come back the same from CP932 as \u{hex}. Nothing fails to encode.
QByteArray recoveryIndexBytes(const QList<RecoveryEntry> &entries);

// The entries of an index, or nothing when it is not one this editor wrote: a wrong header,
// a line out of place, a bad escape or level, or a copy name that is not a plain name of a
// copy (so that an index can never point outside recovery/).
std::optional<QList<RecoveryEntry>> readRecoveryIndex(QByteArrayView bytes);

// A copy's file name as the editor makes them: letters, digits, '-' and '_', then ".map".
bool isRecoveryCopyName(const QString &name);

// A caption a tab may take from an index: what a file name can leave after its extension
// goes, with no separator ('/' or '\\'), no control character, and at most 255 bytes in the
// file-name encoding. Anything else could name a place outside the file's folder.
bool isFileCaption(const QString &caption);
// A path a restored map may be saved to: an absolute path ending in ".map".
bool isMapFilePath(const QString &path);

// What start-up takes from an index's entries: the entries to offer, and the copy names of
// those whose caption is not a file name's caption (put aside, not offered). An offered
// entry whose path is not a map file's loses it and is offered as a new map.
struct ScreenedEntries {
    QList<RecoveryEntry> offered;
    QStringList refused;
};
ScreenedEntries screenRecoveryEntries(const QList<RecoveryEntry> &entries);

} // namespace tess
