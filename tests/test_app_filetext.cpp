// Text taken from map files, shown by the widgets: the memo view reads nothing a page names
// and follows no link, kind names and messages are shown as they are, never as markup, and
// a memo of one very long line is kept and given back exactly.
#include "app/memobox.h"
#include "app/memoview.h"
#include "ui/messageboxprompts.h"
#include "ui/nametip.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <sys/stat.h>

using namespace tess;

namespace {

constexpr int PictureSide = 300;

// A picture far taller than a line of text, and a style sheet that would make text huge.
struct Resources {
    QTemporaryDir dir;
    QString picture = dir.filePath(QStringLiteral("big.bmp"));
    QString sheet = dir.filePath(QStringLiteral("huge.css"));
    QString pipe = dir.filePath(QStringLiteral("pipe.png"));
    QString page = dir.filePath(QStringLiteral("memo.html"));

    Resources()
    {
        QImage image(PictureSide, PictureSide, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(picture);
        QFile css(sheet);
        if (css.open(QIODevice::WriteOnly))
            css.write("p, body { font-size: 200px; }");
        ::mkfifo(QFile::encodeName(pipe).constData(), 0600);
    }
};

} // namespace

class FileTextTest : public QObject {
    Q_OBJECT
private slots:
    void memoViewLoadsNothing_data();
    void memoViewLoadsNothing();
    void memoViewFollowsNoLink();
    void nameTipShowsMarkupAsText();
    void messagesShowMarkupAsText();
    void longMemoLineKeptExactly_data();
    void longMemoLineKeptExactly();
};

void FileTextTest::memoViewLoadsNothing_data()
{
    QTest::addColumn<QString>("html");
    QTest::newRow("picture by path") << "<p>a</p><img src=\"PICTURE\">";
    QTest::newRow("picture by file URL") << "<p>a</p><img src=\"file://PICTURE\">";
    QTest::newRow("picture beside the page") << "<p>a</p><img src=\"big.bmp\">";
    QTest::newRow("picture from a pipe") << "<p>a</p><img src=\"PIPE\">";
    QTest::newRow("style sheet")
        << "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"SHEET\"></head><body><p>a</p></body></html>";
    QTest::newRow("style sheet beside the page")
        << "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"huge.css\"></head><body><p>a</p></body></html>";
}

// What a page names is never read: no picture makes it tall, no style sheet makes its text
// huge, and a pipe named as a picture does not hold it up.
void FileTextTest::memoViewLoadsNothing()
{
    QFETCH(QString, html);
    Resources r;
    MemoView view;
    view.resize(380, 200);
    html.replace(QStringLiteral("PICTURE"), r.picture).replace(QStringLiteral("SHEET"), r.sheet);
    view.showPage(html.replace(QStringLiteral("PIPE"), r.pipe), r.page);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(view.document()->size().height() < PictureSide / 3);
    QVERIFY(view.toPlainText().contains(QLatin1Char('a')));
}

void FileTextTest::memoViewFollowsNoLink()
{
    Resources r;
    MemoView view;
    view.resize(380, 200);
    view.showPage(QStringLiteral("<p><a href=\"file://%1\">linkword</a></p>").arg(r.sheet), r.page);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QString before = view.toHtml();
    QTextCursor cursor = view.document()->find(QStringLiteral("linkword"));
    QVERIFY(!cursor.isNull());
    cursor.setPosition(cursor.selectionStart() + 2);
    const QPoint onLink = view.cursorRect(cursor).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, onLink);
    QCOMPARE(view.source(), QUrl());
    QCOMPARE(view.toHtml(), before);
}

// A floor name that is markup shows as its characters: one line of text, no picture.
void FileTextTest::nameTipShowsMarkupAsText()
{
    Resources r;
    QWidget window;
    NameTip tip(&window);
    const QString name = QStringLiteral("<img src=\"%1\"><b>x</b>").arg(r.picture);
    tip.showName(name, {0, 0});
    QCOMPARE(tip.label()->text(), name);
    QVERIFY(tip.label()->sizeHint().height() < PictureSide / 3);
    QVERIFY(tip.label()->sizeHint().width() > tip.label()->fontMetrics().horizontalAdvance(QStringLiteral("<b>x</b>")));
}

// A sheet name from a map file goes into a message: shown as written.
void FileTextTest::messagesShowMarkupAsText()
{
    Resources r;
    MessageBoxPrompts prompts(nullptr, QStringLiteral("Tessarel2"));
    const QString text = QStringLiteral("<img src=\"%1\">").arg(r.picture);
    int seen = 0;
    auto answer = [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QVERIFY(label->sizeHint().height() < PictureSide / 3);
        ++seen;
        box->done(QMessageBox::Yes);
    };
    QTimer::singleShot(0, answer);
    prompts.message(text);
    QTimer::singleShot(0, answer);
    QVERIFY(prompts.question(text));
    QCOMPARE(seen, 2);
}

void FileTextTest::longMemoLineKeptExactly_data()
{
    QTest::addColumn<QString>("memo");
    QTest::addColumn<bool>("editable");
    QTest::newRow("one line of 300,000") << QString(300000, QLatin1Char('m')) << false;
    QTest::newRow("long line between short ones")
        << QStringLiteral("first\n") + QString(200000, QChar(u'階')) + QStringLiteral("\n\nlast  ") << false;
    QTest::newRow("line of 10,000") << QString(10000, QLatin1Char('x')) << true;
    QTest::newRow("many short lines") << QStringLiteral("abc\n").repeated(5000) << true;
}

// A memo with an overlong line is given back as it came, whatever the box shows of it; the
// box then takes no typing, so nothing is changed that the user could not see whole.
void FileTextTest::longMemoLineKeptExactly()
{
    QFETCH(QString, memo);
    QFETCH(bool, editable);
    MemoBox box;
    box.resize(380, 62);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setMemoText(memo);
    QCOMPARE(box.memoText(), memo);
    box.moveCursor(QTextCursor::End);
    QTest::keyClicks(&box, QStringLiteral("z"));
    QCOMPARE(box.memoText(), editable ? memo + QLatin1Char('z') : memo);
    box.setMemoText(QStringLiteral("short"));
    QTest::keyClicks(&box, QStringLiteral("z"));
    QCOMPARE(box.memoText(), QStringLiteral("zshort"));
}

QTEST_MAIN(FileTextTest)
#include "test_app_filetext.moc"
