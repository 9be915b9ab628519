// The menu bar at the window's designed width, the file menu's 閉じる and 最近使ったファイル, and
// the help page shown by the editor itself, all driven by keys and clicks as a user drives them.

#include "app/helpwindow.h"
#include "core/texts.h"
#include "files/cp932.h"
#include "files/loadsave.h"
#include "files/textfile.h"
#include "safety/recoveryindex.h"
#include "shell/clocktext.h"
#include "editorfixture.h"

#include <QLockFile>
#include <QProcess>

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QToolButton>

using namespace tess;

namespace {

struct Editor : testing::EditorWindow {
    explicit Editor(const QString &folder = QString()) : testing::EditorWindow(folder) { startActive(); }

    // A key as the user types it: into the open menu when one is up, else to the focused widget.
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = QApplication::activePopupWidget();
        if (!target)
            target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        QTest::keyClick(target, key, modifiers);
    }
    // The map area takes the keys, as after a click on it.
    void focusMap()
    {
        control("mainDisplay")->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), control("mainDisplay"));
    }
    // The current map saved to a file in the program folder, as the file dialog's 保存 saves it.
    QString saveAs(const QString &name)
    {
        DocumentContext ctx = workspace->context();
        QString file = path(name);
        if (SaveFile(ctx, file) != FileOutcome::Done)
            return QString();
        return file;
    }
    QStringList recentItems() const
    {
        QStringList items;
        for (QAction *a : control<QMenu>("mnuRecent")->actions())
            items << a->text();
        return items;
    }
    QString levelText() { return control<QLineEdit>("txtCngFloor")->text(); }
};

// A lock as an editor that was killed leaves it: its process no longer runs.
void writeStaleLock(const QString &path)
{
    QByteArray content;
    {
        QLockFile own(path);
        QVERIFY(own.tryLock(0));
        content = fileBytes(path);
    }
    QProcess gone;
    gone.start(QStringLiteral("true"));
    QVERIFY(gone.waitForStarted());
    const qint64 pid = gone.processId();
    gone.waitForFinished();
    putFile(path, QByteArray::number(pid) + content.mid(content.indexOf('\n')));
}

QString recentCaption(int number, const QString &path)
{
    return QLatin1Char('&') + QString::number(number) + QLatin1Char(' ') + QDir::toNativeSeparators(path);
}

} // namespace

class FileMenuTest : public QObject {
    Q_OBJECT
private slots:
    void menuBarShowsEveryTitleAndTheClock_data();
    void menuBarShowsEveryTitleAndTheClock();
    void levelAndToolMenusByKeys();
    void closeAsksAsTheTabDoes_data();
    void closeAsksAsTheTabDoes();
    void closeGreyedWithoutMap();
    void recentFilesNewestFirstAcrossRuns();
    void recentFileGoneIsToldAndStays();
    void droppedMapsAreListedInTheirOrder();
    void restoredMapIsNotListed();
    void helpPageShownWithoutBrowser();
};

// At the designed width the bar shows the system's titles and the clock whole, with no overflow
// button, for the clock as the locales the editor is used in write the widest time of day.
void FileMenuTest::menuBarShowsEveryTitleAndTheClock_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan);
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
}

void FileMenuTest::menuBarShowsEveryTitleAndTheClock()
{
    QFETCH(QLocale, locale);
    Editor e;
    QCOMPARE(e.window->centralWidget()->width(), 400);
    QMenuBar *bar = e.window->menuBar();
    e.action("ShowTime")->setText(clockText(locale, QTime(23, 59, 59)));
    QCoreApplication::processEvents();
    QStringList titles;
    for (QAction *a : bar->actions()) {
        titles << a->text();
        const QRect place = bar->actionGeometry(a);
        QVERIFY2(!place.isEmpty() && bar->rect().contains(place), qPrintable(a->text()));
    }
    QCOMPARE(titles, (QStringList{"ファイル(&F)", "編集(&E)", "表示(&V)", "設定(&S)", "ヘルプ(&H)",
                                  clockText(locale, QTime(23, 59, 59))}));
    auto *overflow = bar->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(!overflow || !overflow->isVisible());
}

// The level and tool menus are reached from the edit menu by their letters, and their items
// by theirs.
void FileMenuTest::levelAndToolMenusByKeys()
{
    Editor e;
    e.trigger("mnu_new");
    e.focusMap();
    e.type(Qt::Key_E, Qt::AltModifier);
    e.type(Qt::Key_L);
    QCOMPARE(QApplication::activePopupWidget(), e.control<QMenu>("Level"));
    e.type(Qt::Key_I);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(e.levelText(), QStringLiteral("1/2"));

    QVERIFY(e.action("ToolModeKeys")->isChecked());
    e.type(Qt::Key_E, Qt::AltModifier);
    e.type(Qt::Key_K);
    QCOMPARE(QApplication::activePopupWidget(), e.control<QMenu>("Tool"));
    e.type(Qt::Key_M);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(!e.action("ToolModeKeys")->isChecked());
}

// 閉じる asks the question of a right click on a tab, second line and all, and closes the
// current map on はい only; by Ctrl+W over the map and by Alt+F, C alike.
void FileMenuTest::closeAsksAsTheTabDoes_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<bool>("answer");
    QTest::newRow("Ctrl+W, yes") << false << true;
    QTest::newRow("Ctrl+W, no") << false << false;
    QTest::newRow("Alt+F C, yes") << true << true;
    QTest::newRow("Alt+F C, no") << true << false;
}

void FileMenuTest::closeAsksAsTheTabDoes()
{
    QFETCH(bool, byMenu);
    QFETCH(bool, answer);
    Editor e;
    e.trigger("mnu_new");
    const QString kept = e.saveAs(QStringLiteral("kept.map"));
    QVERIFY(!kept.isEmpty());
    e.trigger("mnu_new");
    e.trigger("mnu_new"); // map 3, with unsaved work through the history below
    e.focusMap();
    e.canvas(QEvent::MouseButtonPress, {40, 40}, Qt::LeftButton, Qt::LeftButton);
    e.canvas(QEvent::MouseButtonRelease, {40, 40}, Qt::LeftButton, Qt::NoButton);
    QVERIFY(e.workspace->unsaved(2));
    const QString expected = texts::unsavedLine({texts::newMapTab()});

    e.prompts.answers = {answer};
    if (byMenu) {
        e.type(Qt::Key_F, Qt::AltModifier);
        e.type(Qt::Key_C);
    } else {
        e.type(Qt::Key_W, Qt::ControlModifier);
    }
    QCOMPARE(e.prompts.questions, QStringList{texts::askCloseTab() + QLatin1Char('\n') + expected});
    auto *tabs = e.control<QTabWidget>("mainTab");
    QCOMPARE(int(e.table->mapCount), answer ? 2 : 3);
    QCOMPARE(tabs->count(), answer ? 2 : 3);
    QCOMPARE(int(e.table->currentMap), answer ? 2 : 3);
    QCOMPARE(e.table->mapPath[0], kept);
    QVERIFY(!QApplication::activePopupWidget());
}

void FileMenuTest::closeGreyedWithoutMap()
{
    Editor e;
    QVERIFY(!e.action("mnuClose")->isEnabled());
    e.trigger("mnu_new");
    QVERIFY(e.action("mnuClose")->isEnabled());
    e.prompts.answers = {true};
    e.type(Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(int(e.table->mapCount), 0);
    QVERIFY(!e.action("mnuClose")->isEnabled());
    e.type(Qt::Key_W, Qt::ControlModifier); // nothing to close: no question
    QCOMPARE(e.prompts.questions.size(), 1);
}

// The last eight maps saved or opened, newest first, in preferences.ini: the next start offers
// the same list, and choosing one by its number opens it as 読込 would and puts it first.
void FileMenuTest::recentFilesNewestFirstAcrossRuns()
{
    QTemporaryDir folder;
    QStringList saved;
    {
        Editor e(folder.path());
        QVERIFY(!e.control<QMenu>("mnuRecent")->menuAction()->isEnabled()); // nothing yet
        e.trigger("mnu_new");
        for (int n = 1; n <= 9; ++n)
            saved << e.saveAs(QStringLiteral("map%1.map").arg(n));
        e.prompts.answers = {true}; // the overwrite question
        e.saveAs(QStringLiteral("map5.map")); // saved again: first, and only once
        QTRY_VERIFY(e.control<QMenu>("mnuRecent")->menuAction()->isEnabled());
    }
    const QStringList newestFirst{saved[4], saved[8], saved[7], saved[6], saved[5], saved[3], saved[2], saved[1]};
    QVERIFY(fileBytes(QDir(folder.path()).filePath("preferences.ini")).contains("recentFile8="));

    Editor e(folder.path());
    QStringList expected;
    for (int i = 0; i < newestFirst.size(); ++i)
        expected << recentCaption(i + 1, newestFirst[i]);
    QCOMPARE(e.recentItems(), expected);
    e.type(Qt::Key_F, Qt::AltModifier);
    e.type(Qt::Key_R);
    QCOMPARE(QApplication::activePopupWidget(), e.control<QMenu>("mnuRecent"));
    e.type(Qt::Key_3);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(int(e.table->mapCount), 1);
    QCOMPARE(e.table->mapPath[0], newestFirst[2]);
    QCOMPARE(e.control<QTabWidget>("mainTab")->tabText(0), QStringLiteral("map8"));
    QVERIFY(!e.workspace->unsaved(0));
    QTRY_COMPARE(e.recentItems().value(0), recentCaption(1, newestFirst[2]));
    QCOMPARE(e.recentItems().value(2), recentCaption(3, newestFirst[1]));
    QCOMPARE(e.recentItems().size(), 8);
}

// Maps dropped together are listed as if opened one after the other: the last one newest.
void FileMenuTest::droppedMapsAreListedInTheirOrder()
{
    QTemporaryDir folder;
    QStringList saved;
    {
        Editor e(folder.path());
        e.trigger("mnu_new");
        for (int n = 1; n <= 3; ++n)
            saved << e.saveAs(QStringLiteral("drop%1.map").arg(n));
    }
    QFile::remove(QDir(folder.path()).filePath("preferences.ini"));
    Editor e(folder.path());
    e.workspace->filesDropped({saved[0], saved[2], saved[1]});
    QCOMPARE(int(e.table->mapCount), 3);
    QTRY_COMPARE(e.recentItems(), (QStringList{recentCaption(1, saved[1]), recentCaption(2, saved[2]), recentCaption(3, saved[0])}));
}

void FileMenuTest::recentFileGoneIsToldAndStays()
{
    Editor e;
    e.trigger("mnu_new");
    const QString first = e.saveAs(QStringLiteral("first.map"));
    const QString gone = e.saveAs(QStringLiteral("gone.map"));
    e.prompts.answers = {true};
    e.type(Qt::Key_W, Qt::ControlModifier);
    QVERIFY(QFile::remove(gone));
    const QByteArray before = fileBytes(e.path("preferences.ini"));
    e.type(Qt::Key_F, Qt::AltModifier);
    e.type(Qt::Key_R);
    e.type(Qt::Key_1);
    QCOMPARE(e.prompts.messages, QStringList{QStringLiteral("ファイルが見つかりません\n") + QDir::toNativeSeparators(gone)});
    QCOMPARE(int(e.table->mapCount), 0);
    QCOMPARE(fileBytes(e.path("preferences.ini")), before);
    QCOMPARE(e.recentItems(), (QStringList{recentCaption(1, gone), recentCaption(2, first)}));
}

// A map brought back from a copy was read from the copy, not from its file: the list is only
// for files the user opened or saved.
void FileMenuTest::restoredMapIsNotListed()
{
    QTemporaryDir folder;
    QString original;
    {
        Editor e(folder.path());
        e.trigger("mnu_new");
        original = e.saveAs(QStringLiteral("original.map"));
        QVERIFY(!original.isEmpty());
    }
    QVERIFY(QFile::remove(QDir(folder.path()).filePath("preferences.ini")));
    const QDir recovery(QDir(folder.path()).filePath(QStringLiteral("recovery")));
    QVERIFY(recovery.mkpath(QStringLiteral(".")));
    QVERIFY(QFile::copy(original, recovery.filePath(QStringLiteral("gone-1.map"))));
    putFile(recovery.filePath(QStringLiteral("gone.index")),
            recoveryIndexBytes({RecoveryEntry{QStringLiteral("gone-1.map"), original, QStringLiteral("original"), 0, ""}}));
    writeStaleLock(recovery.filePath(QStringLiteral("gone.lock")));

    testing::EditorWindow e(folder.path());
    e.prompts.answers = {true};
    e.start();
    e.window->show();
    QTRY_COMPARE(int(e.table->mapCount), 1);
    QCOMPARE(e.table->mapPath[0], original);
    QCOMPARE(e.workspace->recentFiles(), QStringList{});
    QVERIFY(!e.action("mnuRecent")->isEnabled());
}

// Without a browser the editor shows Readme.htm itself: a CP932 page decoded right, a table
// of contents from its headings that brings the chosen one to the top, and nothing loaded from
// outside the page, not even a picture beside it.
void FileMenuTest::helpPageShownWithoutBrowser()
{
    Editor e;
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(e.path("pic.png")));
    const QUrl pictureUrl = QUrl::fromLocalFile(e.path("pic.png"));
    QString html = QStringLiteral("<html><head><meta charset=\"Shift_JIS\"></head><body><h1>ヘルプ～</h1>"
                                  "<img src=\"") + pictureUrl.toString() + QStringLiteral("\"><h2>メニュー</h2>");
    for (int i = 0; i < 80; ++i)
        html += QStringLiteral("<p>段落</p>");
    html += QStringLiteral("<h3>閉じる</h3><p>終わり</p></body></html>");
    putFile(e.path("Readme.htm"), *encodeCp932(html));
    e.window->setDocumentOpener([](const QUrl &) { return false; });
    e.type(Qt::Key_H, Qt::AltModifier);

    auto *help = e.window->findChild<HelpWindow *>();
    QVERIFY(help && help->isVisible());
    QVERIFY(e.prompts.messages.isEmpty());
    QVERIFY(help->page->toPlainText().startsWith(QStringLiteral("ヘルプ～")));
    QStringList contents;
    for (int i = 0; i < help->contents->count(); ++i)
        contents << help->contents->item(i)->text();
    QCOMPARE(contents, (QStringList{"ヘルプ～", "　メニュー", "　　閉じる"}));
    QVERIFY(!help->page->document()->resource(QTextDocument::ImageResource, pictureUrl).isValid());

    QScrollBar *scroll = help->page->verticalScrollBar();
    QCOMPARE(scroll->value(), 0);
    QListWidget *list = help->contents;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    QTextBlock heading = help->page->document()->begin();
    while (heading.isValid() && heading.text() != QStringLiteral("閉じる"))
        heading = heading.next();
    QVERIFY(heading.isValid());
    const int top = int(help->page->document()->documentLayout()->blockBoundingRect(heading).top());
    QVERIFY(top > 0);
    QCOMPARE(scroll->value(), qMin(top, scroll->maximum()));
    QVERIFY(scroll->value() > 0);
}

QTEST_MAIN(FileMenuTest)
#include "test_app_filemenu.moc"
