/*
 * Accepts a link only with a host besides its web scheme, so "http:page.htm" is refused.
 */
#include "shell/memolinks.h"

namespace tess {

bool opensInBrowser(const QUrl &link)
{
    const QString scheme = link.scheme().toLower();
    return link.isValid() && !link.host().isEmpty()
        && (scheme == QStringLiteral("http") || scheme == QStringLiteral("https"));
}

} // namespace tess
