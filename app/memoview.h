#pragma once

#include <QTextBrowser>
#include <functional>

namespace tess {

// The memo as a web page, memoWeb: renders the page it is given, runs no script, loads no
// picture or style sheet from anywhere and never follows a link itself.
class MemoView : public QTextBrowser {
    Q_OBJECT
public:
    explicit MemoView(QWidget *parent = nullptr);

    // Shows a page whose relative references resolve beside the given file.
    void showPage(const QString &html, const QString &filePath);

    QVariant loadResource(int type, const QUrl &name) override;

    // Who opens a clicked web link: the desktop's browser unless set otherwise. The view
    // itself never follows a link, so it keeps showing the memo.
    void setLinkOpener(std::function<bool(const QUrl &)> opener);

private:
    void linkClicked(const QUrl &link);

    std::function<bool(const QUrl &)> m_openLink;
};

} // namespace tess
