#include "app/memoview.h"

#include "shell/memolinks.h"

#include <QDesktopServices>
#include <QFileInfo>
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

QVariant MemoView::loadResource(int type, const QUrl &name)
{
    const QUrl url = document()->baseUrl().resolved(name);
    if (!url.isLocalFile() && !url.scheme().isEmpty())
        return {};
    return QTextBrowser::loadResource(type, name);
}

} // namespace tess
