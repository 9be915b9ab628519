/*
 * Drives the map file dialog through its real controls and compares what a user would see, namely
 * captions, name box, lists and visibility, with the state of the map table and the calls logged
 * by a fake main window. A test normally builds a fresh Rig, opens the dialog with one of the open
 * or save commands, acts on controls found by object name, and then compares. Accepting a name
 * runs dialogAccepted through Rig's callback, and a hide request to the fake window comes back to
 * the form. The tests share one temporary folder that initTestCase makes the current directory, so
 * a test that adds a file there has to take it away again.
 */
#include "core/rounding.h"
#include "core/texts.h"
#include "fakeeditor.h"
#include "files/dirlisting.h"
#include "files/filecommands.h"
#include "files/loadsave.h"
#include "app/mapfiledialog.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

using namespace tess;
using namespace tess::testing;

namespace {

// The fake window hides the real dialog, as the main window's hideFileDialog does.
class DialogEditor : public FakeEditor {
public:
    using FakeEditor::FakeEditor;
    // Not owned. It stays null until the body of Rig's constructor sets it, because the window is
    // built before the dialog.
    MapFileDialog *form = nullptr;
    void hideFileDialog() override
    {
        // This override writes no log entry of its own, so the base call has to stay:
        // doubleClickLoadsAndHides counts the hide request in the log.
        FakeEditor::hideFileDialog();
        if (form)
            form->hideFileDialog();
    }
};

// The store, the fake window, a stand-in main window and the dialog, as main() wires them.
struct Rig {
    // Member order matters from here on: window and ctx are built from *table, and ctx also from
    // app and window, so those must exist first and be destroyed later.
    std::unique_ptr<MapTable> table = MapTable::create();
    AppState app;
    DialogEditor window{*table};
    DocumentContext ctx{*table, app, window};
    QWidget mainWindow;
    // Declared after mainWindow so that it is destroyed first and leaves its parent's child list.
    // The other way round, mainWindow's destructor would try to delete a member that was never
    // allocated with new. The callback returns true for FolderNamed alone; success and failure
    // both come back as false.
    MapFileDialog form{[this](const QString &okCaption, const QString &nameBox, const QString &shownFolder) {
                           return dialogAccepted(ctx, okCaption, nameBox, shownFolder) == FileOutcome::FolderNamed;
                       },
                       &mainWindow};

    Rig()
    {
        app.mode = ModeNoMap;
        window.form = &form;
        mainWindow.resize(640, 480);
        mainWindow.show();
    }
    // Looks a control up by object name and by type, so a right name with the wrong W also fails.
    // It aborts the run instead of returning null, which lets callers use the result unchecked.
    template <typename W> W *control(const char *name)
    {
        W *w = form.findChild<W *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QString nameBox() { return control<QLineEdit>("txtFileName")->text(); }
    QString okCaption() { return control<QPushButton>("cmdOK")->text(); }
    // Names come in row order, so comparing the result with a list checks the sorting as well as
    // the contents.
    QStringList files()
    {
        QStringList names;
        auto *list = control<QListWidget>("File1");
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        return names;
    }
    // A map open in slot 1, so that the save commands have something to save.
    void openMapWithoutPath()
    {
        // Only the counters and the mode are set; no map is loaded and no path is stored.
        // currentMap counts from 1, so 1 means mapPath[0] and mapSlots[0].
        table->mapCount = 1;
        table->currentMap = 1;
        app.mode = ModeEdit;
    }
};

// Returns the first match from the top, or null if no row matches; clickItem turns that null into
// a test failure.
QListWidgetItem *itemWhere(QListWidget *list, const std::function<bool(QListWidgetItem *)> &match)
{
    for (int i = 0; i < list->count(); ++i)
        if (match(list->item(i)))
            return list->item(i);
    return nullptr;
}

void clickItem(QListWidget *list, QListWidgetItem *item, bool twice)
{
    // QVERIFY leaves only this helper. The failure is recorded, but the calling test runs on
    // without the click having happened.
    QVERIFY(item);
    // Has to come before the position is computed, since a row scrolled out of view would give a
    // point outside the viewport.
    list->scrollToItem(item);
    // Through the window, as the window system delivers them: a double click arrives as
    // press, release, press, double click, release.
    QWidget *top = list->window();
    // visualItemRect is in viewport coordinates, while the event goes to the top-level window and
    // needs that window's coordinates.
    const QPoint at = list->viewport()->mapTo(top, list->visualItemRect(item).center());
    // windowHandle() is null until the native window exists, so the dialog must have been shown
    // before a row is clicked.
    if (twice)
        QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, {}, at);
    else
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, at);
}

void clickFile(Rig &rig, const QString &name, bool twice)
{
    auto *list = rig.control<QListWidget>("File1");
    clickItem(list, itemWhere(list, [&](QListWidgetItem *i) { return i->text() == name; }), twice);
}

// Folder rows are matched by tool tip, which holds the full path; the row text is just the
// folder's own name, which need not be unique along a path.
void doubleClickDirectory(Rig &rig, const QString &path)
{
    auto *list = rig.control<QListWidget>("Dir1");
    clickItem(list, itemWhere(list, [&](QListWidgetItem *i) { return i->toolTip() == path; }), true);
}

} // namespace

// A slot ending in _data supplies the rows for the slot of the same name, which then runs once per
// row. initTestCase runs before the tests and cleanupTestCase after them.
class MapFileDialogTest : public QObject {
    Q_OBJECT

private:
    // Deletes the folder when the test object is destroyed, by which time cleanupTestCase has
    // moved the process out of it.
    QTemporaryDir m_root;
    QString m_previousDir;
    QString m_dir; // the process's current directory while the tests run
    // Builds on m_dir and not on m_root.path(), because the dialog's paths are compared as plain
    // strings.
    QString path(const QString &name) const { return m_dir + QLatin1Char('/') + name; }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void controlsAtTheirPlaces_data();
    void controlsAtTheirPlaces();
    void fixedCentredWindow();
    void commandsSetUpTheDialog_data();
    void commandsSetUpTheDialog();
    void keepsDirectoryBetweenUses();
    void fileClickFillsNameBox();
    void doubleClickLoadsAndHides();
    void failedLoadKeepsDialogOpen_data();
    void failedLoadKeepsDialogOpen();
    void okSavesTypedPath();
    void fileListRefreshedOnShowing();
    void cancelAndCloseHide_data();
    void cancelAndCloseHide();
    void driveChoiceMovesDirectory();
    void directoryOnDriveRule_data();
    void directoryOnDriveRule();
    void escapeClosesWhateverHasFocus_data();
    void escapeClosesWhateverHasFocus();
    void listsAnswerTypeAhead_data();
    void listsAnswerTypeAhead();
    void driveListAnswersTypeAhead();
    void okOnFolderOpensIt_data();
    void okOnFolderOpensIt();
    void saveWithoutFileNameAsks();
};

void MapFileDialogTest::escapeClosesWhateverHasFocus_data()
{
    QTest::addColumn<QString>("control");
    // The row name doubles as the object name that the test looks up.
    for (const char *name : {"Drive1", "Dir1", "File1", "txtFileName", "cmdOK", "cmdCancel"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void MapFileDialogTest::escapeClosesWhateverHasFocus()
{
    QFETCH(QString, control);
    Rig rig;
    openCommand(rig.form);
    QVERIFY(QTest::qWaitForWindowExposed(&rig.form));
    auto *w = rig.control<QWidget>(control.toLatin1().constData());
    w->setFocus();
    // Taken after opening, so whatever the open command logs doesn't count against Escape.
    const QStringList before = rig.window.log;
    // The key goes to the control itself, so a list, combo box or line edit that kept Escape for
    // its own use would fail here.
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!rig.form.isVisible());
    QVERIFY(rig.mainWindow.isEnabled());
    QCOMPARE(rig.window.log, before);
}

void MapFileDialogTest::listsAnswerTypeAhead_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    // The list reads a.map, broken.map, old.map.bak, so "o" has to pass over two rows to reach the
    // third.
    QTest::newRow("file list, o") << "File1" << "o" << "old.map.bak";
    QTest::newRow("file list, b") << "File1" << "b" << "broken.map";
    QTest::newRow("file list, upper case") << "File1" << "B" << "broken.map";
    // Subdirectories are drawn indented, but found by their own names.
    QTest::newRow("folder list, su") << "Dir1" << "su" << "sub";
}

void MapFileDialogTest::listsAnswerTypeAhead()
{
    QFETCH(QString, list);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    Rig rig;
    openCommand(rig.form);
    QVERIFY(QTest::qWaitForWindowExposed(&rig.form));
    auto *w = rig.control<QListWidget>(list.toLatin1().constData());
    w->setFocus();
    // The letters arrive in quick succession and must add up to one search: "su" looks for a name
    // starting with su, not for s and then u.
    QTest::keyClicks(w, typed);
    QVERIFY(w->currentItem());
    QCOMPARE(w->currentItem()->text(), chosen);
}

// The drive list answers type-ahead as well: typing the first letter of another volume's entry
// selects it.
void MapFileDialogTest::driveListAnswersTypeAhead()
{
    Rig rig;
    openCommand(rig.form);
    QVERIFY(QTest::qWaitForWindowExposed(&rig.form));
    auto *drives = rig.control<QComboBox>("Drive1");
    QVERIFY(drives);
    const QString shown = drives->currentText();
    // Stays -1 when no entry qualifies, which leads to the skip below.
    int other = -1;
    for (int i = 0; i < drives->count() && other < 0; ++i) {
        const QString text = drives->itemText(i);
        // The entry must start with a different letter from the one shown, or the test would pass
        // without the selection moving. It must also be a letter or digit, so that it can be typed
        // as a plain key.
        if (!text.isEmpty() && !shown.startsWith(text.front(), Qt::CaseInsensitive) && text.front().isLetterOrNumber())
            other = i;
    }
    if (other < 0)
        QSKIP("no second volume whose entry starts with another letter");
    drives->setFocus();
    QTest::keyClicks(drives, drives->itemText(other).left(1));
    // Just the first letter is compared, since the search may stop at another entry that shares
    // it.
    QVERIFY(drives->itemText(drives->currentIndex()).startsWith(drives->itemText(other).front(), Qt::CaseInsensitive));
}

void MapFileDialogTest::okOnFolderOpensIt_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("load") << false;
    QTest::newRow("save") << true;
}

void MapFileDialogTest::okOnFolderOpensIt()
{
    QFETCH(bool, save);
    Rig rig;
    if (save) {
        rig.openMapWithoutPath();
        saveAsCommand(rig.ctx, rig.form);
    } else {
        openCommand(rig.form);
    }
    // Copied after the command has opened the dialog, so the later comparison covers the OK click
    // alone.
    const QStringList before = rig.window.log;
    rig.control<QLineEdit>("txtFileName")->setText(path(QStringLiteral("sub")));
    rig.control<QPushButton>("cmdOK")->click();

    QCOMPARE(rig.window.log, before); // nothing read, written or told
    QVERIFY(rig.form.isVisible());
    QCOMPARE(rig.form.directoryPath(), path(QStringLiteral("sub")));
    QCOMPARE(rig.files(), QStringList{"inner.map"});
    // Entering a folder leaves a trailing slash in load mode too, although opening the dialog for
    // loading shows the folder without one.
    QCOMPARE(rig.nameBox(), path(QStringLiteral("sub/")));
    // Saving adds .map to a name without it, so treating the folder as a file name would have left
    // sub.map beside it.
    QVERIFY(!QFile::exists(path(QStringLiteral("sub.map"))));
}

void MapFileDialogTest::saveWithoutFileNameAsks()
{
    Rig rig;
    rig.openMapWithoutPath();
    saveAsCommand(rig.ctx, rig.form);
    // Drops what the command itself logged, so the exact comparison below sees only the effect of
    // OK.
    rig.window.log.clear();
    const QString asLeft = rig.nameBox();
    QCOMPARE(asLeft, m_dir + QLatin1Char('/'));
    rig.control<QPushButton>("cmdOK")->click();

    QCOMPARE(rig.window.log, QStringList{QStringLiteral("message:ファイル名を入力してください")});
    QVERIFY(rig.form.isVisible());
    QCOMPARE(rig.nameBox(), asLeft);
    // An empty name with the extension added would have produced a file called just ".map".
    QVERIFY(!QFile::exists(path(QStringLiteral(".map"))));
}

void MapFileDialogTest::initTestCase()
{
    QVERIFY(m_root.isValid());
    // TESSAREL_TEST_DATA must be defined as a string literal by the build, because it is joined to
    // the file name at compile time.
    const QString source = QStringLiteral(TESSAREL_TEST_DATA "/map5x5.map");
    QDir root(m_root.path());
    // The folder must exist before sub/inner.map is copied, as QFile::copy does not create
    // folders.
    QVERIFY(root.mkdir(QStringLiteral("sub")));
    for (const char *name : {"a.map", "old.map.bak", "sub/inner.map"})
        QVERIFY(QFile::copy(source, root.filePath(QString::fromLatin1(name))));
    // broken.map passes the list's filter but cannot be loaded. The two .txt files must stay out
    // of the list, even map.txt, whereas old.map.bak belongs in it because .map occurs inside its
    // name.
    for (const char *name : {"broken.map", "notes.txt", "map.txt"}) {
        QFile f(root.filePath(QString::fromLatin1(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a map\r\n");
    }
    m_previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_root.path()));
    // Read back from the system because the temporary path may run through a symbolic link, and
    // the current directory can then be spelled differently.
    m_dir = QDir::currentPath();
}

void MapFileDialogTest::cleanupTestCase()
{
    // Some systems refuse to remove a folder that is a process's current directory, so this has to
    // precede the destruction of m_root.
    QDir::setCurrent(m_previousDir);
}

void MapFileDialogTest::controlsAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    // Each rectangle is x, y, width, height in twips, 1440 to the inch, so 120 twips are 8 pixels
    // at 96 dpi. Drive1, File1, txtFileName and cmdCancel share a right edge at 6735, for example
    // 5640 + 1095.
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<bool>("proportional");
    QTest::newRow("Label1") << "Label1" << QRect(1800, 120, 1455, 255) << false;
    QTest::newRow("Drive1") << "Drive1" << QRect(3360, 120, 3375, 300) << false;
    QTest::newRow("Dir1") << "Dir1" << QRect(120, 480, 3135, 2400) << false;
    QTest::newRow("File1") << "File1" << QRect(3360, 480, 3375, 2430) << false;
    QTest::newRow("txtFileName") << "txtFileName" << QRect(120, 3000, 6615, 270) << true;
    QTest::newRow("cmdOK") << "cmdOK" << QRect(4440, 3360, 1095, 255) << true;
    QTest::newRow("cmdCancel") << "cmdCancel" << QRect(5640, 3360, 1095, 255) << true;
}

void MapFileDialogTest::controlsAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(bool, proportional);
    Rig rig;
    auto *w = rig.form.findChild<QWidget *>(name);
    QVERIFY(w);
    // The dialog is never shown in this test, so the controls must already be placed when its
    // constructor returns.
    QCOMPARE(w->geometry(), pixelRect(twips.x(), twips.y(), twips.width(), twips.height()));
    // families() gives the names asked for, not the font found, so this holds on machines without
    // these faces.
    QCOMPARE(w->font().families().value(0),
             proportional ? QStringLiteral("ＭＳ Ｐゴシック") : QStringLiteral("ＭＳ ゴシック"));
    QCOMPARE(w->font().pointSizeF(), 9.0);
    // Without the Windows faces the installed Japanese Gothic of the same kind stands in.
    const QStringList installed = QFontDatabase::families();
    // Checked only where the MS face is missing and both IPA faces are installed; QFontInfo then
    // tells which font is really drawn.
    if (!installed.contains(QStringLiteral("ＭＳ ゴシック")) && installed.contains(QStringLiteral("IPAGothic"))
        && installed.contains(QStringLiteral("IPAPGothic")))
        QCOMPARE(QFontInfo(w->font()).family(),
                 proportional ? QStringLiteral("IPAPGothic") : QStringLiteral("IPAGothic"));
}

void MapFileDialogTest::fixedCentredWindow()
{
    Rig rig;
    // The title before a command has run; the open and save commands replace it.
    QCOMPARE(rig.form.windowTitle(), QStringLiteral("Form2"));
    QCOMPARE(rig.control<QLabel>("Label1")->text(), QStringLiteral("ファイルの場所："));
    QCOMPARE(rig.control<QPushButton>("cmdCancel")->text(), QStringLiteral("キャンセル"));
    QVERIFY(!rig.form.isVisible());

    openCommand(rig.form);
    const QSize size = pixelRect(0, 0, 6840, 3720).size();
    QCOMPARE(rig.form.size(), size);
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(rig.form.minimumSize(), size);
    QCOMPARE(rig.form.maximumSize(), size);
    const Qt::WindowFlags flags = rig.form.windowFlags();
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // Owned by the main window: a dialog that has no button of its own in the task bar.
    QCOMPARE(rig.form.parentWidget(), &rig.mainWindow);
    QVERIFY(rig.form.isWindow());
    const QPoint offCentre = rig.form.frameGeometry().center() - rig.form.screen()->availableGeometry().center();
    // The horizontal and vertical offsets are added, so 1,0 passes as a rounding difference while
    // 1,1 fails.
    QVERIFY2(offCentre.manhattanLength() <= 1, qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
}

void MapFileDialogTest::commandsSetUpTheDialog_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("ok");
    // Tells whether the name box ends in a slash: saving expects a name to be typed after it,
    // opening shows the bare folder.
    QTest::addColumn<bool>("trailingSeparator");
    QTest::newRow("open") << "open" << "マップを開く" << "読込" << false;
    QTest::newRow("save of a new map") << "save" << "マップを保存する" << "保存" << true;
    QTest::newRow("save as") << "saveAs" << "マップを保存する" << "保存" << true;
}

void MapFileDialogTest::commandsSetUpTheDialog()
{
    QFETCH(QString, command);
    QFETCH(QString, caption);
    QFETCH(QString, ok);
    QFETCH(bool, trailingSeparator);
    Rig rig;
    if (command == QStringLiteral("open")) {
        openCommand(rig.form);
    } else {
        rig.openMapWithoutPath();
        // The map has no path yet, so a plain save must ask for one through the dialog just as
        // save as does.
        if (command == QStringLiteral("save"))
            saveCommand(rig.ctx, rig.form);
        else
            saveAsCommand(rig.ctx, rig.form);
    }
    QVERIFY(rig.form.isVisible());
    QCOMPARE(rig.form.windowTitle(), caption);
    QCOMPARE(rig.okCaption(), ok);
    // The first showing starts at the process's current directory.
    QCOMPARE(rig.form.directoryPath(), m_dir);
    QCOMPARE(rig.nameBox(), trailingSeparator ? m_dir + QLatin1Char('/') : m_dir);
    QCOMPARE(rig.files(), (QStringList{"a.map", "broken.map", "old.map.bak"}));
    // The main window waits while the dialog itself takes input.
    QVERIFY(!rig.mainWindow.isEnabled());
    // Disabling a widget also disables its children, and the dialog is a child of the main window.
    // Being a window, it can be enabled again on its own, and it must be, or the user could use
    // neither.
    QVERIFY(rig.form.isEnabled());
    QVERIFY(rig.control<QLineEdit>("txtFileName")->isEnabled());
    QVERIFY(rig.window.messages().isEmpty());
}

void MapFileDialogTest::keepsDirectoryBetweenUses()
{
    Rig rig;
    openCommand(rig.form);
    doubleClickDirectory(rig, path(QStringLiteral("sub")));
    QCOMPARE(rig.form.directoryPath(), path(QStringLiteral("sub")));
    QCOMPARE(rig.files(), QStringList{"inner.map"});
    // Moving by double click writes the slash; reopening for loading, further down, writes the
    // same folder without it.
    QCOMPARE(rig.nameBox(), path(QStringLiteral("sub/")));

    rig.control<QPushButton>("cmdCancel")->click();
    QVERIFY(!rig.form.isVisible());

    openCommand(rig.form);
    QCOMPARE(rig.nameBox(), path(QStringLiteral("sub")));
    QCOMPARE(rig.files(), QStringList{"inner.map"});
    rig.control<QPushButton>("cmdCancel")->click();

    rig.openMapWithoutPath();
    saveAsCommand(rig.ctx, rig.form);
    QCOMPARE(rig.nameBox(), path(QStringLiteral("sub/")));
    QCOMPARE(rig.form.windowTitle(), QStringLiteral("マップを保存する"));

    // Up again through the ancestor shown above the current directory.
    doubleClickDirectory(rig, m_dir);
    QCOMPARE(rig.nameBox(), m_dir + QLatin1Char('/'));
    QCOMPARE(rig.files(), (QStringList{"a.map", "broken.map", "old.map.bak"}));
}

void MapFileDialogTest::fileClickFillsNameBox()
{
    Rig rig;
    openCommand(rig.form);
    clickFile(rig, QStringLiteral("old.map.bak"), false);
    QCOMPARE(rig.nameBox(), path(QStringLiteral("old.map.bak")));
    QVERIFY(rig.form.isVisible());
    // A single click may fill the name box but must not load. The cast is there because QCOMPARE
    // wants both sides to have the same type.
    QCOMPARE(rig.table->mapCount, quint8(0));
}

void MapFileDialogTest::doubleClickLoadsAndHides()
{
    Rig rig;
    openCommand(rig.form);
    clickFile(rig, QStringLiteral("a.map"), true);
    QVERIFY(rig.window.messages().isEmpty());
    QCOMPARE(rig.table->mapCount, quint8(1));
    QCOMPARE(rig.table->currentMap, quint8(1));
    // Map 1 lies at index 0, as currentMap counts from 1 and the arrays from 0.
    QCOMPARE(rig.table->mapPath[0], path(QStringLiteral("a.map")));
    QCOMPARE(rig.window.tabs, QStringList{"a"});
    QCOMPARE(rig.app.mode, ModeEdit);
    // A double click also delivers ordinary presses and releases, so the count makes sure that the
    // file is accepted once.
    QCOMPARE(rig.window.log.count(QStringLiteral("hideFileDialog")), 1);
    QVERIFY(!rig.form.isVisible());
    QVERIFY(rig.mainWindow.isEnabled());
}

void MapFileDialogTest::failedLoadKeepsDialogOpen_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("mapsOpen");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a map") << "broken.map" << 0 << "読み込みに失敗しました";
    // a.map loads without trouble elsewhere, so here only the number of open maps can be the
    // reason for the refusal.
    QTest::newRow("six maps open") << "a.map" << 6 << "6つ以上のマップを開くことはできません";
}

void MapFileDialogTest::failedLoadKeepsDialogOpen()
{
    QFETCH(QString, file);
    QFETCH(int, mapsOpen);
    QFETCH(QString, message);
    Rig rig;
    // The counters alone pretend that maps are open; the slots hold no loaded data.
    rig.table->mapCount = quint8(mapsOpen);
    rig.table->currentMap = quint8(mapsOpen);
    rig.app.mode = mapsOpen ? ModeEdit : ModeNoMap;
    openCommand(rig.form);
    clickFile(rig, file, false);
    rig.control<QPushButton>("cmdOK")->click();

    // Compares the whole list, so a second message for the same failure would be caught.
    QCOMPARE(rig.window.messages(), QStringList{QStringLiteral("message:") + message});
    QCOMPARE(rig.table->mapCount, quint8(mapsOpen));
    QVERIFY(rig.window.tabs.isEmpty());
    QVERIFY(!rig.window.log.contains(QStringLiteral("hideFileDialog")));
    QVERIFY(rig.form.isVisible());
    QVERIFY(!rig.mainWindow.isEnabled());
    QCOMPARE(rig.nameBox(), path(file));
    QCOMPARE(rig.form.windowTitle(), QStringLiteral("マップを開く"));
    QCOMPARE(rig.form.directoryPath(), m_dir);
}

void MapFileDialogTest::okSavesTypedPath()
{
    // A folder of its own keeps the saved file out of the shared one, whose exact file list other
    // tests compare.
    QTemporaryDir target;
    QVERIFY(target.isValid());
    Rig rig;
    // Loaded directly, without the dialog, because this save needs real map data in the slot and
    // not just raised counters.
    QCOMPARE(LoadFile(rig.ctx, path(QStringLiteral("a.map"))), FileOutcome::Done);
    // Stands for memo text that so far exists only in the window; saving must fetch it into the
    // map before writing.
    rig.window.pane = QStringLiteral("memo typed before saving");
    saveAsCommand(rig.ctx, rig.form);
    // Emptied so that entry 0 of the log is the first thing the save does.
    rig.window.log.clear();

    // Typed without an extension: "copy" must end up on disk, and in mapPath, as "copy.map".
    const QString typed = target.filePath(QStringLiteral("copy"));
    rig.control<QLineEdit>("txtFileName")->setText(typed);
    rig.control<QPushButton>("cmdOK")->click();

    QVERIFY(rig.window.messages().isEmpty());
    QVERIFY(QFileInfo::exists(typed + QStringLiteral(".map")));
    QCOMPARE(rig.table->mapPath[0], typed + QStringLiteral(".map"));
    QCOMPARE(rig.window.log.value(0), QStringLiteral("store")); // the pane before the write
    QCOMPARE(rig.table->mapSlots[0].levels[rig.table->mapSlots[0].data.NowFloor].memo,
             QStringLiteral("memo typed before saving"));
    QVERIFY(!rig.form.isVisible());
    QVERIFY(rig.mainWindow.isEnabled());
    QCOMPARE(rig.nameBox(), typed); // the box keeps what the user typed
}

void MapFileDialogTest::fileListRefreshedOnShowing()
{
    Rig rig;
    openCommand(rig.form);
    QVERIFY(!rig.files().contains(QStringLiteral("fresh.map")));
    rig.control<QPushButton>("cmdCancel")->click();
    // The file appears while the dialog is hidden, so only a reread on the next showing can bring
    // it into the list.
    QVERIFY(QFile::copy(path(QStringLiteral("a.map")), path(QStringLiteral("fresh.map"))));
    openCommand(rig.form);
    const QStringList shown = rig.files();
    // Removed before the comparison, because a failing QCOMPARE returns at once and would leave
    // the file in the shared folder for later tests.
    QFile::remove(path(QStringLiteral("fresh.map")));
    QCOMPARE(shown, (QStringList{"a.map", "broken.map", "fresh.map", "old.map.bak"}));
}

void MapFileDialogTest::cancelAndCloseHide_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("cancel button") << "cancel";
    QTest::newRow("close box") << "close";
    QTest::newRow("escape key") << "escape";
}

void MapFileDialogTest::cancelAndCloseHide()
{
    QFETCH(QString, how);
    Rig rig;
    // Turns null if the dialog is deleted, which closing must not do: the form is a member of Rig
    // and would be destroyed twice.
    QPointer<MapFileDialog> alive(&rig.form);
    openCommand(rig.form);
    clickFile(rig, QStringLiteral("a.map"), false);
    const QStringList before = rig.window.log;

    if (how == QStringLiteral("cancel")) {
        rig.control<QPushButton>("cmdCancel")->click();
    } else if (how == QStringLiteral("close")) {
        QCloseEvent event;
        // Sent by hand instead of calling close(), so that the event's accepted flag can be read
        // afterwards. A close event starts out accepted, so the dialog has to refuse it
        // explicitly.
        QApplication::sendEvent(&rig.form, &event);
        QVERIFY(!event.isAccepted()); // refused: the dialog outlives its closing
    } else {
        QTest::keyClick(&rig.form, Qt::Key_Escape);
    }

    QVERIFY(alive);
    QVERIFY(!rig.form.isVisible());
    QVERIFY(rig.mainWindow.isEnabled());
    QCOMPARE(rig.window.log, before); // nothing loaded, asked or told
    QCOMPARE(rig.table->mapCount, quint8(0));

    // Shown again it still holds what the user left in it.
    rig.form.show();
    QCOMPARE(rig.nameBox(), path(QStringLiteral("a.map")));
}

void MapFileDialogTest::driveChoiceMovesDirectory()
{
    Rig rig;
    openCommand(rig.form);
    // Moves off the starting folder first, so that the return to it below is a visible change.
    doubleClickDirectory(rig, path(QStringLiteral("sub")));
    auto *drive = rig.control<QComboBox>("Drive1");
    const QList<DriveEntry> drives = driveEntries();
    const int home = driveIndexFor(drives, m_dir);
    QCOMPARE(drive->currentIndex(), home);

    // The volume of the current directory brings the list back to that directory.
    emit drive->activated(home);
    QCOMPARE(rig.form.directoryPath(), m_dir);
    QCOMPARE(rig.nameBox(), m_dir + QLatin1Char('/'));
    QCOMPARE(rig.files(), (QStringList{"a.map", "broken.map", "old.map.bak"}));

    // Any other volume opens at its root.
    for (int i = 0; i < drives.size(); ++i) {
        // Volumes that cannot be read, such as a drive with no medium, are passed over. One other
        // volume is enough, and on a machine with a single volume the loop checks nothing.
        if (i == home || !QFileInfo(drives[i].rootPath).isReadable())
            continue;
        emit drive->activated(i);
        QCOMPARE(rig.form.directoryPath(), QDir::cleanPath(drives[i].rootPath));
        QCOMPARE(drive->currentIndex(), i);
        break;
    }
}

void MapFileDialogTest::directoryOnDriveRule_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("expected");
    QTest::newRow("current dir on the root volume") << "/" << "/home/u/maps" << "/home/u/maps";
    // /media/usb/maps lies below both roots, but the longer root owns it. The current directory is
    // therefore not on "/", and choosing "/" gives the root itself.
    QTest::newRow("root while current dir on usb") << "/" << "/media/usb/maps" << "/";
    QTest::newRow("usb while current dir on it") << "/media/usb" << "/media/usb/maps" << "/media/usb/maps";
    QTest::newRow("usb while current dir elsewhere") << "/media/usb" << "/home/u" << "/media/usb";
    // "/media/usb2/x" begins with the text "/media/usb" but is not below that folder, so a match
    // must end at a path separator.
    QTest::newRow("name that only starts like usb") << "/media/usb" << "/media/usb2/x" << "/media/usb";
}

void MapFileDialogTest::directoryOnDriveRule()
{
    QFETCH(QString, chosen);
    QFETCH(QString, current);
    QFETCH(QString, expected);
    // A fixed drive list keeps this test independent of the machine's real volumes and of the
    // dialog.
    const QList<DriveEntry> drives{{"/", "/"}, {"/media/usb", "/media/usb"}};
    QCOMPARE(directoryOnDrive(drives, chosen, current), expected);
}

QTEST_MAIN(MapFileDialogTest)
#include "test_app_mapfiledialog.moc"
