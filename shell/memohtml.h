#pragma once

#include "files/fileerror.h"

#include <QString>

namespace tess {

// MakeHTML: memo.html holds the memo box's text as it is, lines ended by CR LF, followed by
// CR LF, in CP932. The text is the HTML document: nothing is added or escaped.
WriteError writeMemoHtml(const QString &path, const QString &boxText);

// Choosing "HTML": writes memo.html and gives the page the view is to show, the file read
// back and decoded from CP932. When the file cannot be written (or read back), the page is
// the same text from memory, so the view never shows an old export.
// The memo pane's tab strip: the TEXT tab shows the memo box, the HTML tab the page.
bool showsMemoText(const QString &tabCaption);

QString makeMemoPage(const QString &path, const QString &boxText);

} // namespace tess
