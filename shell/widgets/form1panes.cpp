/*
 * Runs the strip of map tabs and the memo pane. Callers count map tabs from 1 and QTabWidget from
 * 0, so the methods shift the number by one on the way in or out. The memo pane shows either the
 * text box or the HTML page, one hidden as the other appears.
 */
#include "shell/widgets/form1.h"

#include "display/picturefile.h"
#include "display/widgets/mapcanvas.h"
#include "files/widgets/form2.h"
#include "shell/memohtml.h"
#include "shell/programfiles.h"
#include "shell/widgets/memobox.h"
#include "shell/widgets/memoview.h"

#include <QDateTime>
#include <QTabWidget>

namespace tess {

void Form1::addMapTab(const QString &caption)
{
    // addTab returns the new tab's index, so the new map's tab is selected at once.
    m_mainTab->setCurrentIndex(m_mainTab->addTab(new QWidget, caption));
}

void Form1::removeMapTab(int number)
{
    QWidget *page = m_mainTab->widget(number - 1);
    // widget() gives null for a number without a tab, and nothing is removed.
    if (!page)
        return;
    m_mainTab->removeTab(number - 1);
    // removeTab takes the page out of the strip but does not delete it.
    delete page;
}

void Form1::selectMapTab(int number) { m_mainTab->setCurrentIndex(number - 1); }
// With no tabs currentIndex() is -1, so the answer is 0.
int Form1::selectedMapTab() const { return m_mainTab->currentIndex() + 1; }
void Form1::setMapTabCaption(int number, const QString &caption) { m_mainTab->setTabText(number - 1, caption); }
void Form1::hideMapTabs() { m_mainTab->hide(); }

void Form1::hideFileDialog()
{
    if (m_form2)
        m_form2->hideFileDialog();
}

void Form1::MakeHTML() { writeMemoHtml(memoHtmlPath(m_programDir), m_txtMemo->memoText()); }

void Form1::onMemoTabChosen()
{
    if (m_tabs->tabText(m_tabs->currentIndex()) == QLatin1String("TEXT")) {
        m_memoWeb->hide();
        m_txtMemo->show();
        return;
    }
    const QString path = memoHtmlPath(m_programDir);
    const QString page = makeMemoPage(path, m_txtMemo->memoText());
    m_txtMemo->hide();
    m_memoWeb->showPage(page, path);
    m_memoWeb->show();
}

void Form1::onSavePicture()
{
    exportPicture(m_app.mode, m_mainDisplay->image(), m_programDir, QDateTime::currentDateTime(), *m_prompts);
}

} // namespace tess
