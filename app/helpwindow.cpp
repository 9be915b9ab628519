/*
 * Shows an HTML page beside a list of its headings. showPage loads the text and then rebuilds the
 * list, where each item keeps its heading's text position under Qt::UserRole; showHeading turns
 * that position back into a block to scroll to. The positions fit only the document they were read
 * from, so the list has to be refilled after each setHtml.
 */
#include "app/helpwindow.h"

#include "core/texts.h"
#include "workspace/programshell.h"

#include <QAbstractTextDocumentLayout>
#include <QListWidget>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QVBoxLayout>

namespace tess {

namespace {

constexpr QSize HelpWindowSize(760, 560);
constexpr int ContentsWidth = 220;

} // namespace

QVariant HelpDocument::loadResource(int, const QUrl &) { return {}; }

HelpWindow::HelpWindow(std::function<bool(const QUrl &)> opener, QWidget *parent)
    : QWidget(parent, Qt::Window), m_opener(std::move(opener))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(texts::helpWindowTitle());
    contents = new QListWidget(this);
    contents->setObjectName(QStringLiteral("helpContents"));
    contents->setAccessibleName(texts::helpContents());
    page = new QTextBrowser(this);
    page->setObjectName(QStringLiteral("helpPage"));
    page->setDocument(new HelpDocument(page));
    // The browser then leaves a clicked link alone and only emits anchorClicked, so followLink
    // alone decides what happens.
    page->setOpenLinks(false);
    auto *split = new QSplitter(this);
    split->addWidget(contents);
    split->addWidget(page);
    split->setStretchFactor(1, 1);
    // The page starts with 760 - 220 = 540 pixels, and by its stretch factor it takes the width
    // gained when the window grows.
    split->setSizes({ContentsWidth, HelpWindowSize.width() - ContentsWidth});
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split);
    resize(HelpWindowSize);
    // Activation covers the keyboard, itemClicked the single click. Where one click raises both,
    // the second call sets the same position again.
    connect(contents, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { showHeading(item->data(Qt::UserRole).toInt()); });
    connect(contents, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { showHeading(item->data(Qt::UserRole).toInt()); });
    connect(page, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
}

void HelpWindow::showPage(const QString &html)
{
    page->setHtml(html);
    fillContents();
    show();
    raise();
    activateWindow();
    page->verticalScrollBar()->setValue(0); // the page opens at its top
}

void HelpWindow::fillContents()
{
    contents->clear();
    // A level 3 heading is indented by two wide spaces, a level 1 heading by none; qMax keeps a
    // level of 0 from giving a negative count.
    for (const HelpHeading &heading : helpHeadings(*page->document())) {
        // Indented by its level under the page's title.
        auto *item = new QListWidgetItem(QString(qMax(heading.level - 1, 0), QChar(0x3000)) + heading.text, contents);
        item->setData(Qt::UserRole, heading.position);
    }
}

// Setting the cursor scrolls only as far as needed to make it visible, so the bar is then set to
// the block's own top. The bar stops at its maximum: a heading near the end of the page stays
// lower in the view.
void HelpWindow::showHeading(int position)
{
    QTextDocument *document = page->document();
    const QTextBlock block = document->findBlock(position);
    QTextCursor cursor(block);
    page->setTextCursor(cursor);
    page->verticalScrollBar()->setValue(int(document->documentLayout()->blockBoundingRect(block).top()));
}

void HelpWindow::followLink(const QUrl &url)
{
    switch (helpLinkKind(url)) {
    case HelpLink::InPage:
        page->scrollToAnchor(url.fragment());
        break;
    case HelpLink::Browser:
        if (m_opener)
            m_opener(url);
        break;
    case HelpLink::Ignored:
        break;
    }
}

} // namespace tess
