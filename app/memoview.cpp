#include "app/memoview.h"

#include <QFileInfo>
#include <QTextDocument>

namespace tess {

MemoView::MemoView(QWidget *parent) : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("memoWeb"));
    setOpenExternalLinks(false);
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
