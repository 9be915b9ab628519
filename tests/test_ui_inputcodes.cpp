/*
 * Checks how Qt's input values are turned into plain ones: dropped mime data into a list of local
 * paths, buttons and modifiers into integer codes, and pixels into twips.
 */
#include "ui/droppaths.h"
#include "ui/pointercodes.h"

#include <QMimeData>
#include <QTest>
#include <QUrl>

using namespace tess;

class DropAndPointerTest : public QObject {
    Q_OBJECT
private slots:
    void localFilesInOrder();
    void nothingToOpen();
    void pointerCodes();
};

void DropAndPointerTest::localFilesInOrder()
{
    QMimeData data;
    // The web address between the local files drops out without disturbing the rest, and b stands
    // before a so that sorting would show.
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/maps/b.map")), QUrl(QStringLiteral("https://example.org/x.map")),
                  QUrl::fromLocalFile(QStringLiteral("/maps/地下.map")), QUrl::fromLocalFile(QStringLiteral("/maps/a.map"))});
    QCOMPARE(droppedFilePaths(&data),
             (QStringList{QStringLiteral("/maps/b.map"), QStringLiteral("/maps/地下.map"), QStringLiteral("/maps/a.map")}));
}

void DropAndPointerTest::nothingToOpen()
{
    QMimeData text;
    // A path given as plain text is not a URL, so it yields no file.
    text.setText(QStringLiteral("/maps/a.map"));
    QVERIFY(droppedFilePaths(&text).isEmpty());
    QMimeData web;
    web.setUrls({QUrl(QStringLiteral("https://example.org/a.map"))});
    QVERIFY(droppedFilePaths(&web).isEmpty());
    QVERIFY(droppedFilePaths(nullptr).isEmpty());
}

void DropAndPointerTest::pointerCodes()
{
    QCOMPARE(buttonCode(Qt::LeftButton), 1);
    QCOMPARE(buttonCode(Qt::RightButton), 2);
    QCOMPARE(buttonCode(Qt::MiddleButton), 4);
    QCOMPARE(buttonCode(Qt::BackButton), 0);
    // Held buttons add up as bits: left 1 plus middle 4 gives 5.
    QCOMPARE(buttonsCode(Qt::LeftButton | Qt::MiddleButton), 5);
    QCOMPARE(buttonsCode(Qt::NoButton), 0);
    QCOMPARE(shiftCode(Qt::ShiftModifier | Qt::AltModifier), 5);
    QCOMPARE(shiftCode(Qt::ControlModifier), 2);
    // At 15 twips to a pixel, the fraction is kept.
    QCOMPARE(pixelsToTwips(7.5), 112.5);
}

QTEST_GUILESS_MAIN(DropAndPointerTest)
#include "test_ui_inputcodes.moc"
