/*
 * Looks after the map tabs, the two views of the memo and the picture export of the canvas. Maps
 * are numbered from 1 and tab indexes from 0, so the tab methods convert between them: map 3 is
 * tab 2. Captions are set through setMapTabCaption, which keeps the tab's text and its stored
 * caption in step.
 */
#include "app/mainwindow.h"

#include "export/picturefile.h"
#include "files/tabbartext.h"
#include "ui/mapcanvas.h"
#include "app/mapfiledialog.h"
#include "shell/memohtml.h"
#include "shell/programfiles.h"
#include "app/memobox.h"
#include "app/memoview.h"

#include <QDateTime>
#include <QTabBar>
#include <QTabWidget>

namespace tess {

void MainWindow::addMapTab(const QString &caption)
{
    const int index = m_mainTab->addTab(new QWidget, QString());
    setMapTabCaption(index + 1, caption);
    m_mainTab->setCurrentIndex(index);
}

void MainWindow::removeMapTab(int number)
{
    QWidget *page = m_mainTab->widget(number - 1);
    if (!page)
        return;
    // removeTab takes the page out but does not delete it, so that is done here.
    m_mainTab->removeTab(number - 1);
    delete page;
}

void MainWindow::selectMapTab(int number) { m_mainTab->setCurrentIndex(number - 1); }
// With no tab the index is -1, which makes the answer 0.
int MainWindow::selectedMapTab() const { return m_mainTab->currentIndex() + 1; }
// The tab bar would take "&" for an access key and break the line at a newline: it is given
// the display text, and the caption itself is kept beside it for pictures named after it.
void MainWindow::setMapTabCaption(int number, const QString &caption)
{
    m_mainTab->setTabText(number - 1, tabBarText(caption));
    m_mainTab->tabBar()->setTabData(number - 1, caption);
}

QString MainWindow::mapTabCaptionOf(int number) const
{
    return m_mainTab->tabBar()->tabData(number - 1).toString();
}
void MainWindow::hideMapTabs() { m_mainTab->hide(); }

void MainWindow::hideFileDialog()
{
    if (m_fileDialog)
        m_fileDialog->hideFileDialog();
}


void MainWindow::onMemoTabChosen()
{
    if (showsMemoText(m_tabs->tabText(m_tabs->currentIndex()))) {
        m_memoWeb->hide();
        m_txtMemo->show();
        return;
    }
    const QString path = memoHtmlPath(m_places.dataDir);
    // The page is made anew from the memo's present text at each switch to it, so it shows the
    // latest edits.
    const QString page = makeMemoPage(path, m_txtMemo->memoText());
    m_txtMemo->hide();
    m_memoWeb->showPage(page, path);
    m_memoWeb->show();
}

void MainWindow::onSavePicture()
{
    exportPicture(m_app.mode, m_mainDisplay->image(), m_places.dataDir, QDateTime::currentDateTime(), *m_prompts);
}

} // namespace tess
