/*
 * Searches again at each change of the text and shows one row for each item found. The search and
 * what follows a choice are functions given by the caller. m_found and the rows are filled
 * together in list() and in the same order, so a row number is also the index choose() uses.
 */
#include "app/findpanel.h"

#include "core/texts.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QShortcut>
#include <QVBoxLayout>

namespace tess {

FindPanel::FindPanel(QWidget *parent, Find find, Chosen chosen)
    : QWidget(parent, Qt::Tool), m_find(std::move(find)), m_chosen(std::move(chosen))
{
    setObjectName(QStringLiteral("FindPanel"));
    setWindowTitle(texts::findTitle());
    text = new QLineEdit(this);
    text->setObjectName(QStringLiteral("findText"));
    text->setPlaceholderText(texts::findPlaceholder());
    text->setClearButtonEnabled(true);
    results = new QListWidget(this);
    results->setObjectName(QStringLiteral("findResults"));
    results->setUniformItemSizes(true); // thousands of rows list at once
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(results);
    resize(420, 320);
    connect(text, &QLineEdit::textChanged, this, &FindPanel::list);
    // With no row marked currentRow() is -1, and Return takes row 0, the first one found.
    connect(text, &QLineEdit::returnPressed, this, [this] { choose(std::max(0, results->currentRow())); });
    connect(results, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) { choose(results->row(item)); });
    connect(results, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { choose(results->row(item)); });
    // The focus is normally in the text box or the list, so the shortcut has to cover the panel's
    // children too.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    text->installEventFilter(this);
}

void FindPanel::showPanel()
{
    show();
    raise();
    activateWindow();
    text->setFocus(Qt::ShortcutFocusReason);
    text->selectAll();
    list();
}

void FindPanel::refresh()
{
    if (isVisible())
        list();
}

bool FindPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == text && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Down
        && results->count() > 0) {
        results->setFocus(Qt::TabFocusReason);
        if (results->currentRow() < 0)
            results->setCurrentRow(0);
        // The key is used up here; with an empty list it goes on to the text box as usual.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FindPanel::list()
{
    m_found = m_find(text->text());
    // Read before clear(), which unmarks the row. The mark is kept by position, not by item: row 3
    // stays marked while at least four rows are listed.
    const int current = results->currentRow();
    results->clear();
    QStringList captions;
    captions.reserve(qsizetype(m_found.size()));
    for (const FoundItem &item : m_found)
        captions << foundCaption(item);
    results->addItems(captions);
    if (current >= 0 && current < results->count())
        results->setCurrentRow(current);
}

void FindPanel::choose(int row)
{
    // Return in the text box asks for row 0 even when nothing was found.
    if (row < 0 || row >= int(m_found.size()))
        return;
    const FoundItem item = m_found[size_t(row)]; // choosing may list again
    m_chosen(item);
}

} // namespace tess
