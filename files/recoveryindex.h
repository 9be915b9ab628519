#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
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

} // namespace tess
