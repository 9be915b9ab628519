#include "app/memoview.h"

#include "workspace/programshell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QImage>
#include <QTextDocument>

namespace tess {

MemoView::MemoView(QWidget *parent)
    : QTextBrowser(parent), m_openLink([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    setObjectName(QStringLiteral("memoWeb"));
    setOpenExternalLinks(false);
    setOpenLinks(false); // following a link would replace the memo with the link's target
    connect(this, &QTextBrowser::anchorClicked, this, &MemoView::linkClicked);
}

void MemoView::setLinkOpener(std::function<bool(const QUrl &)> opener) { m_openLink = std::move(opener); }

void MemoView::linkClicked(const QUrl &link)
{
    const QUrl url = document()->baseUrl().resolved(link);
    if (opensInBrowser(url))
        m_openLink(url);
}

void MemoView::showPage(const QString &html, const QString &filePath)
{
    document()->setBaseUrl(QUrl::fromLocalFile(QFileInfo(filePath).absoluteFilePath()));
    setHtml(html);
}

// Nothing is fetched for a page: no picture, style sheet or frame, local or not, as a memo
// naming a device or a private file would otherwise have the view read it. An empty answer
// would make the document read the file itself, so a blank pixel stands in for a picture and
// an empty text for anything else.
QVariant MemoView::loadResource(int type, const QUrl &)
{
    if (type == QTextDocument::ImageResource) {
        static const QImage blank = [] {
            QImage pixel(1, 1, QImage::Format_ARGB32);
            pixel.fill(Qt::transparent);
            return pixel;
        }();
        return blank;
    }
    return QString();
}

} // namespace tess
