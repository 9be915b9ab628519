#pragma once

#include <QChar>
#include <QString>

namespace tess {

// The part of text after the last occurrence of c, or the whole text when c does not occur.
QString CutLast(const QString &text, QChar c);

// A map tab's caption for a path: the file name (after the last platform separator) less its
// last four characters; a file name of fewer than four characters is kept as it is.
QString tabCaption(const QString &path);

// The caption an open map's tab has for its recorded path: "NEW" while it has none.
QString mapTabCaption(const QString &mapPath);

} // namespace tess
