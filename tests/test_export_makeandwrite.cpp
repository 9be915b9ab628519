#include "export/makeandwrite.h"

#include <QTest>
#include <QThread>
#include <atomic>
#include <mutex>
#include <set>

using namespace tess;

namespace {

constexpr std::chrono::milliseconds Tick(20);

// Waits until the work ends one way or the other, as the export's loop does.
MakeAndWrite::Progress waitForEnd(MakeAndWrite &work, int count)
{
    MakeAndWrite::Progress now;
    while (now.written < count && !now.failed)
        now = work.waitPast(now.written, Tick);
    return now;
}

QByteArray bytesOf(int item) { return QByteArray::number(item * 7 + 1); }

} // namespace

class ExportMakeAndWriteTest : public QObject {
    Q_OBJECT

private slots:
    // Every item is made once and written once with its own bytes, whatever the threads.
    void everyItemIsWrittenOnce_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("makers");
        QTest::addColumn<int>("writers");
        QTest::newRow("one of each") << 1 << 1 << 1;
        QTest::newRow("more makers than items") << 3 << 8 << 2;
        QTest::newRow("many items") << 101 << 4 << 2;
        QTest::newRow("one writer behind many makers") << 40 << 6 << 1;
    }
    void everyItemIsWrittenOnce()
    {
        QFETCH(int, count);
        QFETCH(int, makers);
        QFETCH(int, writers);
        std::mutex mutex;
        std::multiset<int> made, written;
        bool bytesRight = true;
        MakeAndWrite work(
            count, makers, writers,
            [&](int item) {
                std::lock_guard lock(mutex);
                made.insert(item);
                return bytesOf(item);
            },
            [&](int item, const QByteArray &bytes) {
                std::lock_guard lock(mutex);
                written.insert(item);
                bytesRight = bytesRight && bytes == bytesOf(item);
                return true;
            });
        const MakeAndWrite::Progress end = waitForEnd(work, count);
        QCOMPARE(end.written, count);
        QVERIFY(!end.failed);
        std::multiset<int> all;
        for (int i = 0; i < count; ++i)
            all.insert(i);
        std::lock_guard lock(mutex);
        QVERIFY(made == all);
        QVERIFY(written == all);
        QVERIFY(bytesRight);
    }

    // A level that cannot be made, or a file that cannot be written, fails the whole, and
    // the items after it are not all begun.
    void aFailureStopsTheRest_data()
    {
        QTest::addColumn<bool>("makeFails");
        QTest::newRow("make fails") << true;
        QTest::newRow("write fails") << false;
    }
    void aFailureStopsTheRest()
    {
        QFETCH(bool, makeFails);
        constexpr int Count = 200;
        constexpr int Failing = 3;
        std::atomic<int> begun = 0;
        {
            MakeAndWrite work(
                Count, 1, 1,
                [&](int item) {
                    ++begun;
                    return makeFails && item == Failing ? QByteArray() : bytesOf(item);
                },
                [&](int item, const QByteArray &) { return makeFails || item != Failing; });
            const MakeAndWrite::Progress end = waitForEnd(work, Count);
            QVERIFY(end.failed);
            QVERIFY(end.written <= Failing);
        }
        // One maker holds at most one made item beside the one it makes.
        QVERIFY(begun.load() <= Failing + 3);
    }

    // After stop, no item is begun beyond the ones the makers had taken; those finish before
    // the object is gone.
    void stopBeginsNothingNew()
    {
        constexpr int Count = 500;
        constexpr int Makers = 3;
        std::atomic<int> begun = 0;
        std::atomic<int> underWay = 0;
        int begunAtStop = 0;
        {
            MakeAndWrite work(
                Count, Makers, 2,
                [&](int item) {
                    ++begun;
                    ++underWay;
                    QThread::msleep(2); // slow enough that the stop comes long before the end
                    --underWay;
                    return bytesOf(item);
                },
                [&](int, const QByteArray &) { return true; });
            work.waitPast(0, Tick);
            work.stop();
            begunAtStop = begun;
        }
        QVERIFY(begun.load() <= begunAtStop + Makers);
        QVERIFY(begun.load() < Count);
        QCOMPARE(underWay.load(), 0);
    }
};

QTEST_GUILESS_MAIN(ExportMakeAndWriteTest)
#include "test_export_makeandwrite.moc"
