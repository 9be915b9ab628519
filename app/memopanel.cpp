/*
 * Builds the memo pane's controls as siblings in one client widget, places them from a
 * WindowLayout and swaps the two memo views. The tab pages stay empty: the tab widget is only a
 * switch, and the text box and the page view are its siblings, so showChosenTab has to run after a
 * tab change to hide one and show the other. apply moves the controls and sets the level text, but
 * leaves alone which view is visible.
 */
#include "app/memopanel.h"

#include "app/memobox.h"
#include "app/memoview.h"
#include "core/texts.h"
#include "core/twips.h"
#include "workspace/programshell.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace tess {

namespace {

constexpr QRgb LevelTextGrey = 0xFFE0E0E0;

QWidget *emptyPage() { return new QWidget; }

} // namespace

MemoPanel::MemoPanel(QWidget *client, const WindowLayout &designed)
{
    tabs = new QTabWidget(client);
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->addTab(emptyPage(), texts::memoTextTab());
    tabs->addTab(emptyPage(), texts::memoHtmlTab());
    tabs->setCurrentIndex(0);

    txtMemo = new MemoBox(client);
    memoWeb = new MemoView(client);
    memoWeb->hide();

    const std::array<QString, 4> captions = {QStringLiteral("<<"), QStringLiteral("<"), QStringLiteral(">"),
                                             QStringLiteral(">>")};
    for (int i = 0; i < 4; ++i) {
        cmdCngFloor[i] = new QPushButton(captions[i], client);
        cmdCngFloor[i]->setObjectName(QStringLiteral("cmdCngFloor%1").arg(i));
        cmdCngFloor[i]->setGeometry(pixels(designed.cmdCngFloor[i]));
        // Tab can reach the button, but a click on it does not give it the focus.
        cmdCngFloor[i]->setFocusPolicy(Qt::TabFocus);
    }
    txtCngFloor = new QLineEdit(designed.levelText, client);
    txtCngFloor->setObjectName(QStringLiteral("txtCngFloor"));
    txtCngFloor->setReadOnly(true);
    txtCngFloor->setAlignment(Qt::AlignCenter);
    QPalette grey = txtCngFloor->palette();
    grey.setColor(QPalette::Base, QColor::fromRgb(LevelTextGrey));
    txtCngFloor->setPalette(grey);
    txtCngFloor->setGeometry(pixels(designed.txtCngFloor));
    // Each level button lies over the control to its left, the level text over button 1.
    cmdCngFloor[1]->raise();
    txtCngFloor->raise();
    cmdCngFloor[2]->raise();
    cmdCngFloor[3]->raise();
}

void MemoPanel::apply(const WindowLayout &layout)
{
    tabs->setGeometry(pixels(layout.tabs));
    txtMemo->setGeometry(pixels(layout.txtMemo));
    memoWeb->setGeometry(pixels(layout.memoWeb));
    for (int i = 0; i < 4; ++i)
        cmdCngFloor[i]->setGeometry(pixels(layout.cmdCngFloor[i]));
    txtCngFloor->setGeometry(pixels(layout.txtCngFloor));
    txtCngFloor->setText(layout.levelText);
}

void MemoPanel::showChosenTab(const QString &htmlPath)
{
    // The choice goes by the tab's caption, not its index, so showsMemoText has to recognise the
    // captions set in the constructor.
    if (showsMemoText(tabs->tabText(tabs->currentIndex()))) {
        memoWeb->hide();
        txtMemo->show();
        return;
    }
    // Made anew at each call from the box's present text; for a memo shown broken into pieces,
    // memoText gives the unbroken original.
    const QString page = makeMemoPage(htmlPath, txtMemo->memoText());
    txtMemo->hide();
    memoWeb->showPage(page, htmlPath);
    memoWeb->show();
}

} // namespace tess
