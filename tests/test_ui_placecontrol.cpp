/*
 * Runs placeControl on a fresh widget for each row and compares the geometry and object name it
 * leaves, at 15 twips to a pixel.
 */
#include "ui/placecontrol.h"

#include <QTest>
#include <QWidget>

using namespace tess;

// Controls are placed in twips; a place that is no whole number of pixels goes to the nearest.
class PlaceControlTest : public QObject {
    Q_OBJECT
private slots:
    void twipsToPixels_data()
    {
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("whole pixels") << QRect(120, 480, 2535, 1770) << QRect(8, 32, 169, 118);
        // 127 / 15 is 8.47 and goes to 8; 2542 / 15 is 169.47 and goes to 169.
        QTest::newRow("just under a half") << QRect(127, 7, 2542, 22) << QRect(8, 0, 169, 1);
        QTest::newRow("just over a half") << QRect(128, 8, 2543, 23) << QRect(9, 1, 170, 2);
        // -8 / 15 is -0.53 and goes to -1, where cutting off the fraction would give 0.
        QTest::newRow("negative") << QRect(-15, -8, 0, 0) << QRect(-1, -1, 0, 0);
    }
    void twipsToPixels()
    {
        QFETCH(QRect, twips);
        QFETCH(QRect, pixels);
        QWidget widget;
        placeControl(&widget, "control", twips.x(), twips.y(), twips.width(), twips.height());
        QCOMPARE(widget.objectName(), QStringLiteral("control"));
        QCOMPARE(widget.geometry(), pixels);
    }
};

QTEST_MAIN(PlaceControlTest)
#include "test_ui_placecontrol.moc"
