// The edit menu's 貼り付け against a real X clipboard, on a private Xvfb with the xcb
// platform: a region put there by another program before the editor started, after every
// dialog in which a name was typed, by a second editor, and an owner that never answers.

#include "core/texts.h"
#include "editing/regiontext.h"
#include "editorfixture.h"
#include "privatexserver.h"
#include "testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QSaveFile>
#include <QProcess>
#include <QTemporaryFile>
#include <QTest>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <functional>

using namespace tess;

namespace {

// A region of a 2 x 1 room with walls around: what another program leaves on the clipboard.
QByteArray roomRegion()
{
    Region room = Region::sized(1, 2);
    room.floors = {3, 4};
    room.vWalls = {1, 0, 1};
    room.hWalls = {2, 2, 2, 2};
    return regionText(room);
}

// A client of our own on the display, apart from the editor's: it asks the server who owns
// the clipboard, and can own it as a program that never answers does.
class XClient {
public:
    XClient() : m_c(xcb_connect(nullptr, nullptr))
    {
        m_clipboard = atom("CLIPBOARD");
        m_window = xcb_generate_id(m_c);
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, 0, nullptr);
        xcb_flush(m_c);
    }
    ~XClient() { xcb_disconnect(m_c); }
    XClient(const XClient &) = delete;
    XClient &operator=(const XClient &) = delete;

    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, quint16(strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(r);
        return a;
    }
    xcb_window_t owner()
    {
        xcb_get_selection_owner_reply_t *r = xcb_get_selection_owner_reply(m_c, xcb_get_selection_owner(m_c, m_clipboard), nullptr);
        const xcb_window_t w = r ? r->owner : XCB_NONE;
        free(r);
        return w;
    }
    // Takes the clipboard and reads no request until asked to.
    void takeClipboard()
    {
        xcb_set_selection_owner(m_c, m_window, m_clipboard, XCB_CURRENT_TIME);
        xcb_flush(m_c);
    }
    xcb_window_t window() const { return m_window; }
    // The first request for the clipboard that has come, if any.
    std::optional<xcb_selection_request_event_t> request()
    {
        while (xcb_generic_event_t *e = xcb_poll_for_event(m_c)) {
            const bool isRequest = (e->response_type & 0x7F) == XCB_SELECTION_REQUEST;
            const xcb_selection_request_event_t request = *reinterpret_cast<xcb_selection_request_event_t *>(e);
            free(e);
            if (isRequest)
                return request;
        }
        return std::nullopt;
    }
    // The next request, waiting for it while the test's own events go on.
    std::optional<xcb_selection_request_event_t> nextRequest()
    {
        std::optional<xcb_selection_request_event_t> got;
        (void)QTest::qWaitFor([&] { return (got = request()).has_value(); });
        return got;
    }
    // Answers a request with a value: the formats it holds, or its bytes of a format.
    void answerFormats(const xcb_selection_request_event_t &request, const std::vector<xcb_atom_t> &formats)
    {
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, request.requestor, request.property, XCB_ATOM_ATOM, 32,
                            quint32(formats.size()), formats.data());
        notify(request);
    }
    void answer(const xcb_selection_request_event_t &request, const QByteArray &bytes)
    {
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, request.requestor, request.property, request.target, 8,
                            quint32(bytes.size()), bytes.constData());
        notify(request);
    }

private:
    void notify(const xcb_selection_request_event_t &request)
    {
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.property = request.property;
        xcb_send_event(m_c, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&notify));
        xcb_flush(m_c);
    }

    xcb_connection_t *m_c;
    xcb_atom_t m_clipboard = XCB_ATOM_NONE;
    xcb_window_t m_window = XCB_NONE;
};

// Another program's clipboard: xclip serving bytes of one type until it is ended or loses it.
class OtherProgram {
public:
    OtherProgram(XClient &x, const QByteArray &type, const QByteArray &bytes)
    {
        const xcb_window_t before = x.owner();
        m_file.open();
        m_file.write(bytes);
        m_file.flush();
        m_xclip.start(QStringLiteral("xclip"), QStringList{QStringLiteral("-quiet"), QStringLiteral("-selection"),
                                                           QStringLiteral("clipboard"), QStringLiteral("-t"),
                                                           QString::fromLatin1(type), QStringLiteral("-i"), m_file.fileName()});
        m_xclip.waitForStarted();
        for (int i = 0; i < 500 && x.owner() == before; ++i)
            QTest::qWait(10);
    }
    ~OtherProgram()
    {
        m_xclip.terminate();
        m_xclip.waitForFinished();
    }

private:
    QTemporaryFile m_file;
    QProcess m_xclip;
};

struct Editor : testing::EditorWindow {
    Editor()
    {
        startActive();
        trigger("mnu_new");
        canvasWidget()->setFocus(Qt::MouseFocusReason);
    }
    QWidget *canvasWidget() { return control("mainDisplay"); }
    bool pasteOffered() { return action("EdtPaste")->isEnabled(); }
    // Where a key pressed now goes.
    QWidget *keys() const
    {
        if (QWidget *w = QApplication::focusWidget())
            return w;
        return QApplication::activeWindow() ? QApplication::activeWindow() : window.get();
    }
    // A menu opened by Alt and its letter, an item chosen by its letter.
    void menuItem(Qt::Key menu, Qt::Key item)
    {
        QTest::keyClick(keys(), menu, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), item);
    }
    // Ctrl+V over the map as a user presses it; true when a preview of the region appears.
    bool pastes(const QByteArray &region)
    {
        QTest::keyClick(keys(), Qt::Key_V, Qt::ControlModifier);
        const bool shown = QTest::qWaitFor([&] { return workspace->tools().preview().has_value(); });
        const bool same = shown && regionText(workspace->tools().preview()->region) == region;
        QTest::keyClick(keys(), Qt::Key_Escape);
        return same;
    }
};

// The editor's dialogs with a text box, each opened and left as a user does, a name typed
// (Ctrl+A, then the text) on the way.
using Dialog = std::function<void(Editor &)>;

void typeInto(QWidget *box, const QString &text)
{
    QVERIFY(box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

QWidget *activeDialog(const char *name)
{
    QWidget *w = nullptr;
    (void)QTest::qWaitFor([&] {
        w = QApplication::activeWindow();
        return w && w->objectName() == QLatin1String(name);
    });
    return w && w->objectName() == QLatin1String(name) ? w : nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Dialog)

class TestAppClipboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pasteFollowsTheClipboardAfterEveryDialog_data();
    void pasteFollowsTheClipboardAfterEveryDialog();
    void secondEditorStartedAfterTheCopyPastes();
    void slowOwnerHoldsUpNothing();
    void ownerThatNeverAnswersGivesWayToTheNext();

private:
    std::unique_ptr<XClient> m_x;
};

void TestAppClipboard::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    m_x = std::make_unique<XClient>();
}

void TestAppClipboard::pasteFollowsTheClipboardAfterEveryDialog_data()
{
    QTest::addColumn<Dialog>("dialog");
    QTest::newRow("save as, name typed") << Dialog([](Editor &e) {
        static int saves = 0;
        const QString name = e.path(QStringLiteral("typed%1.map").arg(++saves));
        e.menuItem(Qt::Key_F, Qt::Key_A); // ファイル > マップの別名保存
        QWidget *form = activeDialog("Form2");
        QVERIFY(form);
        typeInto(form->findChild<QLineEdit *>(QStringLiteral("txtFileName")), name);
        QTest::keyClick(e.keys(), Qt::Key_Return);
        QTRY_VERIFY(QFile::exists(name));
    });
    QTest::newRow("open, cancelled") << Dialog([](Editor &e) {
        QTest::keyClick(e.keys(), Qt::Key_O, Qt::ControlModifier);
        QWidget *form = activeDialog("Form2");
        QVERIFY(form);
        typeInto(form->findChild<QLineEdit *>(QStringLiteral("txtFileName")), QStringLiteral("nothing.map"));
        QTest::keyClick(e.keys(), Qt::Key_Escape);
    });
    QTest::newRow("map settings, cancelled") << Dialog([](Editor &e) {
        QTest::keyClick(e.window.get(), Qt::Key_S, Qt::AltModifier); // 設定
        QWidget *form = activeDialog("Form3");
        QVERIFY(form);
        typeInto(form->findChild<QLineEdit *>(QStringLiteral("txtFloorName0")), QStringLiteral("typed"));
        QTest::keyClick(e.keys(), Qt::Key_Escape);
    });
}

void TestAppClipboard::pasteFollowsTheClipboardAfterEveryDialog()
{
    QFETCH(Dialog, dialog);
    // Each dialog gives the keys back to the map when it closes, with no window manager to
    // hand them back.
    const auto throughDialog = [&](Editor &e) {
        dialog(e);
        QTRY_VERIFY(QApplication::activeWindow() == e.window.get());
        QCOMPARE(QApplication::focusWidget(), e.canvasWidget());
    };
    const QByteArray region = roomRegion();
    OtherProgram other(*m_x, RegionMimeType, region); // before the editor starts
    Editor e;
    QTRY_VERIFY(e.pasteOffered());
    throughDialog(e);
    QTRY_VERIFY(e.pasteOffered());
    QVERIFY(e.pastes(region));
    {
        // Another program takes the clipboard with text, then a dialog.
        OtherProgram words(*m_x, "UTF8_STRING", "plain words");
        throughDialog(e);
        QTRY_VERIFY(!e.pasteOffered());
    }
    OtherProgram again(*m_x, RegionMimeType, region);
    throughDialog(e);
    QTRY_VERIFY(e.pasteOffered());
    QVERIFY(e.pastes(region));
}

void TestAppClipboard::secondEditorStartedAfterTheCopyPastes()
{
    QTemporaryDir dir;
    const QString copied = dir.filePath(QStringLiteral("copied"));
    QProcess first; // the first editor, a program of its own on the same display
    first.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--copy-a-level-to"), copied});
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(copied), 20000);
    const QByteArray region = fileBytes(copied);
    QVERIFY(readRegionText(region).has_value());
    Editor second;
    QTRY_VERIFY(second.pasteOffered());
    QVERIFY(second.pastes(region));
    first.terminate();
    first.waitForFinished();
}

void TestAppClipboard::slowOwnerHoldsUpNothing()
{
    Editor e;
    QTRY_VERIFY(QApplication::activeWindow() == e.window.get());
    m_x->takeClipboard();
    // The window hears of the new owner from the server and asks it what it holds; the
    // owner takes its time, and the window goes on meanwhile, so that it takes the answer
    // when it comes. A window waiting on the owner would have given up long before.
    std::optional<xcb_selection_request_event_t> asked;
    QVERIFY((asked = m_x->nextRequest()).has_value());
    QCOMPARE(asked->target, m_x->atom("TARGETS"));
    QVERIFY(!e.pasteOffered());
    m_x->answerFormats(*asked, {m_x->atom("TARGETS"), m_x->atom(RegionMimeType)});
    QTRY_VERIFY(e.pasteOffered());
    // Ctrl+V asks for the region the same way, and pastes it when it comes.
    QTest::keyClick(e.keys(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY((asked = m_x->nextRequest()).has_value());
    QCOMPARE(asked->target, m_x->atom(RegionMimeType));
    QVERIFY(!e.workspace->tools().preview());
    const QByteArray region = roomRegion();
    m_x->answer(*asked, region);
    QTRY_VERIFY(e.workspace->tools().preview().has_value());
    QCOMPARE(regionText(e.workspace->tools().preview()->region), region);
}

void TestAppClipboard::ownerThatNeverAnswersGivesWayToTheNext()
{
    Editor e;
    m_x->takeClipboard();
    std::optional<xcb_selection_request_event_t> asked;
    QVERIFY((asked = m_x->nextRequest()).has_value());
    // The next owner is asked at once, and its answer stands even when the first one's
    // answer comes after it.
    const QByteArray region = roomRegion();
    OtherProgram other(*m_x, RegionMimeType, region);
    QTRY_VERIFY(e.pasteOffered());
    m_x->answerFormats(*asked, {m_x->atom("TARGETS"), m_x->atom("UTF8_STRING")});
    QTest::qWait(100);
    QVERIFY(e.pasteOffered());
    QVERIFY(e.pastes(region));
}

// The first editor of secondEditorStartedAfterTheCopyPastes: paints a level, selects it all
// and copies it with the keys, writes what it put on the clipboard to a file, and keeps the
// clipboard until it is ended.
int copyALevel(const QString &copied)
{
    testing::EditorWindow e;
    copyShippedFiles(e.programDir, {"floor/standard.bmp", "floor/stone.bmp", "wall/standard.bmp", "wall/stone.bmp",
                                             "img/ModeButton.bmp", "defalut.dat"});
    e.start();
    e.window->show();
    e.window->activateWindow();
    if (!QTest::qWaitForWindowActive(e.window.get()))
        return 1;
    QTest::keyClick(e.window.get(), Qt::Key_N, Qt::ControlModifier);
    MapSlot &slot = e.table->current();
    for (int r = 1; r < 4; ++r) {
        slot.levels[0].floorGrid[r][r] = quint8(r);
        slot.levels[0].vWallGrid[r][r + 1] = 2;
    }
    QWidget *canvas = e.control("mainDisplay");
    canvas->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(canvas, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(canvas, Qt::Key_C, Qt::ControlModifier);
    const QMimeData *data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(QString::fromLatin1(RegionMimeType)))
        return 1;
    QSaveFile out(copied);
    if (!out.open(QIODevice::WriteOnly) || out.write(data->data(QString::fromLatin1(RegionMimeType))) < 0 || !out.commit())
        return 1;
    return QApplication::exec();
}

// Runs on a private X server with the xcb platform, whatever the caller set.
int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--copy-a-level-to") == 0) {
        QApplication app(argc, argv); // on the display and platform of the test that started it
        return copyALevel(QString::fromLocal8Bit(argv[2]));
    }
    tess::testing::PrivateXServer server;
    if (server.display().empty()) {
        fprintf(stderr, "no Xvfb\n");
        return 1;
    }
    qputenv("DISPLAY", QByteArray::fromStdString(server.display()));
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    TestAppClipboard test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_app_clipboard.moc"
