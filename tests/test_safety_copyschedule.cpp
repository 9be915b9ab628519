// When a recovery copy is due: a pause of the user's changes, or at least every few seconds
// while they go on without one, never while nothing waits, and again a moment later when a
// map's previous copy was still being written.
#include "safety/copyschedule.h"

#include <QtTest>
#include <algorithm>
#include <limits>
#include <vector>

using namespace tess;

namespace {

using Times = std::vector<qint64>;

// Changes every step ms from first to last.
Times every(qint64 step, qint64 first, qint64 last)
{
    Times times;
    for (qint64 t = first; t <= last; t += step)
        times.push_back(t);
    return times;
}

Times joined(Times a, const Times &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The program's clock run over the changes until end: each copy is made when the schedule
// says it is due (a change at the same moment comes first). The moments of the copies.
Times copiesOver(const Times &changes, qint64 end)
{
    constexpr qint64 never = std::numeric_limits<qint64>::max();
    CopySchedule schedule;
    Times copies;
    qint64 now = 0;
    size_t next = 0;
    for (;;) {
        const qint64 change = next < changes.size() ? changes[next] : never;
        const auto wait = schedule.wait(now);
        const qint64 due = wait ? now + *wait : never;
        if (change <= due && change <= end) {
            now = change;
            schedule.changed(now);
            ++next;
        } else if (due <= end) {
            now = due;
            schedule.ticked(now, true);
            copies.push_back(now);
        } else {
            return copies;
        }
    }
}

// The most work a kill at some moment up to end loses: from the first change that no copy
// made before the kill holds, to the kill. A copy holds every change up to its moment.
qint64 mostLost(const Times &changes, const Times &copies, qint64 end)
{
    qint64 most = 0;
    for (qint64 kill = 0; kill <= end; kill += 10) {
        qint64 held = -1;
        for (const qint64 c : copies)
            if (c < kill)
                held = c;
        const auto firstLost = std::find_if(changes.begin(), changes.end(), [&](qint64 t) { return t > held && t < kill; });
        if (firstLost != changes.end())
            most = std::max(most, kill - *firstLost);
    }
    return most;
}

} // namespace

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
        QTest::addColumn<Times>("changes");
        QTest::addColumn<qint64>("now");
        QTest::addColumn<qint64>("wait");
        QTest::newRow("one change, at once") << Times{1000} << qint64(1000) << qint64(2000);
        QTest::newRow("one change, later") << Times{1000} << qint64(2500) << qint64(500);
        QTest::newRow("pause over") << Times{1000} << qint64(9000) << qint64(0);
        QTest::newRow("changes put it off") << Times{1000, 1800, 2200} << qint64(2200) << qint64(1800);
        // Changes without a pause: the copy is due 3 s after the first of them.
        QTest::newRow("no pause, 2.5 s") << every(500, 0, 2500) << qint64(2500) << qint64(500);
        QTest::newRow("no pause, 3 s") << every(500, 0, 3000) << qint64(3000) << qint64(0);
    }
    void dueAfterAPause()
    {
        QFETCH(Times, changes);
        QFETCH(qint64, now);
        CopySchedule schedule;
        for (const qint64 t : changes)
            schedule.changed(t);
        QFETCH(qint64, wait);
        QVERIFY(schedule.wait(now));
        QCOMPARE(*schedule.wait(now), wait);
    }

    // The program's clock over a user's ways of working: when the copies are made, and the
    // most a kill at any moment of it loses.
    void copiesWhileWorking_data()
    {
        QTest::addColumn<Times>("changes");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<Times>("copies");
        QTest::newRow("idle") << Times{} << qint64(60000) << Times{};
        QTest::newRow("one click") << Times{5000} << qint64(60000) << Times{7000};
        // Once a second for 12 s: a copy every 3 s, and one as the clicking stops.
        QTest::newRow("steady clicking, 1 per second")
            << every(1000, 0, 11000) << qint64(60000) << Times{3000, 6000, 9000, 12000};
        QTest::newRow("steady clicking, every 1.9 s")
            << every(1900, 0, 11400) << qint64(60000) << Times{3000, 6000, 9000, 12000};
        // A drag that paints a cell every 16 ms for 10 s.
        QTest::newRow("long drag") << every(16, 0, 10000) << qint64(60000) << Times{3000, 6000, 9000, 12000};
        // A pause between two runs of clicks: the second run counts from its own start.
        QTest::newRow("clicks, idle, clicks") << joined(every(1000, 0, 4000), every(1000, 30000, 34000)) << qint64(60000)
                                              << Times{3000, 6000, 33000, 36000};
        QTest::newRow("a click just after a copy") << Times{0, 2100} << qint64(60000) << Times{2000, 4100};
    }
    void copiesWhileWorking()
    {
        QFETCH(Times, changes);
        QFETCH(qint64, end);
        QFETCH(Times, copies);
        const Times made = copiesOver(changes, end);
        QCOMPARE(made, copies);
        QVERIFY2(mostLost(changes, made, end) <= CopySchedule::LongestMs,
                 qPrintable(QString::number(mostLost(changes, made, end))));
    }

    // A tick that could not start a map's copy (its last one still on the way) is tried
    // again a moment later, without waiting for another change; a tick that started
    // everything waits for the next change.
    void tickTriedAgainWhileACopyIsOnItsWay()
    {
        CopySchedule schedule;
        schedule.changed(1000);
        QCOMPARE(*schedule.wait(1000), qint64(2000));
        schedule.ticked(3000, false);
        QCOMPARE(*schedule.wait(3000), CopySchedule::RetryMs);
        QCOMPARE(*schedule.wait(3000 + CopySchedule::RetryMs), qint64(0));
        schedule.ticked(3000 + CopySchedule::RetryMs, true);
        QVERIFY(!schedule.wait(3000 + CopySchedule::RetryMs));
        QVERIFY(!schedule.wait(100000));
    }
};

QTEST_GUILESS_MAIN(TestCopySchedule)
#include "test_safety_copyschedule.moc"
