// When a recovery copy is due: a pause of the user's changes, or a long run of them without
// one, and never while nothing waits.
#include "safety/copyschedule.h"

#include <QtTest>
#include <vector>

using namespace tess;

class TestCopySchedule : public QObject {
    Q_OBJECT
private slots:
    void nothingWaitsAtFirst()
    {
        const CopySchedule schedule;
        QVERIFY(!schedule.wait(0));
        QVERIFY(!schedule.wait(100000));
    }

    void dueAfterAPause_data()
    {
        QTest::addColumn<std::vector<qint64>>("changes");
        QTest::addColumn<qint64>("now");
        QTest::addColumn<qint64>("wait");
        QTest::newRow("one change, at once") << std::vector<qint64>{1000} << qint64(1000) << qint64(2000);
        QTest::newRow("one change, later") << std::vector<qint64>{1000} << qint64(2500) << qint64(500);
        QTest::newRow("pause over") << std::vector<qint64>{1000} << qint64(9000) << qint64(0);
        QTest::newRow("changes put it off") << std::vector<qint64>{1000, 1800, 2600} << qint64(2600) << qint64(2000);
        // Changes every second for 40 s: the copy is due 30 s after the first of them.
        std::vector<qint64> steady;
        for (qint64 t = 0; t <= 40000; t += 1000)
            steady.push_back(t);
        QTest::newRow("no pause, 29 s") << std::vector<qint64>(steady.begin(), steady.begin() + 30) << qint64(29000)
                                        << qint64(1000);
        QTest::newRow("no pause, 30 s") << std::vector<qint64>(steady.begin(), steady.begin() + 31) << qint64(30000)
                                        << qint64(0);
    }
    void dueAfterAPause()
    {
        QFETCH(std::vector<qint64>, changes);
        QFETCH(qint64, now);
        CopySchedule schedule;
        for (const qint64 t : changes)
            schedule.changed(t);
        QFETCH(qint64, wait);
        QVERIFY(schedule.wait(now));
        QCOMPARE(*schedule.wait(now), wait);
    }

    // A copy holds the changes before it: the long limit counts again from the next change.
    void copyStartsAfresh()
    {
        CopySchedule schedule;
        schedule.changed(0);
        schedule.changed(29000);
        schedule.copied();
        QVERIFY(!schedule.wait(29500));
        schedule.changed(31000);
        QCOMPARE(*schedule.wait(31000), qint64(2000));
        for (qint64 t = 31000; t <= 60000; t += 500)
            schedule.changed(t);
        QCOMPARE(*schedule.wait(60000), qint64(1000)); // 31 s + 30 s
    }
};

QTEST_GUILESS_MAIN(TestCopySchedule)
#include "test_safety_copyschedule.moc"
