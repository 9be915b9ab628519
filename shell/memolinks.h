#pragma once

#include <QUrl>

namespace tess {

// A link clicked in the memo's HTML view: only web pages leave for the desktop's browser;
// every other link (a file, a fragment, a script) does nothing, and the view keeps the memo.
bool opensInBrowser(const QUrl &link);

} // namespace tess
