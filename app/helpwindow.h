#pragma once

#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QWidget>
#include <functional>

class QListWidget;

namespace tess {

// The help page's document: it holds the text it is given and fetches nothing, neither
// pictures nor style sheets, from the disk or the network (a plain document reads any local
// file a page names).
class HelpDocument : public QTextDocument {
    Q_OBJECT
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl &name) override;
};

// The editor's own window for Readme.htm, for a desktop where no browser opens it: the page at
// the right and a table of contents made from its headings at the left; choosing a heading
// brings it to the top of the page. A link within the page moves to its anchor; an http or
// https link goes to the opener (the desktop's browser), any other link does nothing.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow(std::function<bool(const QUrl &)> opener, QWidget *parent);

    // Shows the page, decoded already, and brings the window to the front.
    void showPage(const QString &html);
    void setOpener(std::function<bool(const QUrl &)> opener) { m_opener = std::move(opener); }

    QTextBrowser *page = nullptr;
    QListWidget *contents = nullptr;

private:
    void fillContents();
    void showHeading(int position);
    void followLink(const QUrl &url);

    std::function<bool(const QUrl &)> m_opener;
};

} // namespace tess
