// The command-line export asked to stop: it ends as a failure and leaves no staging folder,
// it takes away those that killed runs left beside its folder, and the signals that ask it
// to stop are only noted while it runs.
#include "core/texts.h"
#include "display/canvasstyle.h"
#include "files/mapfile.h"
#include "export/ownermark.h"
#include "export/pngexportrun.h"
#include "export/stopsignals.h"

#include "testsupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace tess;

namespace {

// A map of several levels on the sheets shipped beside the programs.
QString writeMap(const QString &dir)
{
    auto slot = std::make_unique<MapSlot>();
    slot->data.Tate = 6;
    slot->data.Yoko = 8;
    slot->data.MaxFloor = 20;
    slot->data.FloorFileName = QStringLiteral("standard.bmp");
    slot->data.WallFileName = QStringLiteral("standard.bmp");
    const QString path = QDir(dir).filePath(QStringLiteral("m.map"));
    if (writeMapFile(path, *slot, texts::editorVersion()) != WriteError::None)
        return {};
    return path;
}

QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

CanvasStyle style() { return CanvasStyle{}; }

} // namespace

class TestExportStop : public QObject {
    Q_OBJECT
private slots:
    void stopLeavesNothing_data();
    void stopLeavesNothing();
    void abandonedStagingBesideIsRemoved();
    void signalsAreNoted_data();
    void signalsAreNoted();
};

void TestExportStop::stopLeavesNothing_data()
{
    QTest::addColumn<int>("stopAtCall");
    QTest::newRow("at once") << 1;
    QTest::newRow("after some levels") << 6;
}

void TestExportStop::stopLeavesNothing()
{
    QFETCH(int, stopAtCall);
    QTemporaryDir dir;
    const QString map = writeMap(dir.path());
    QVERIFY(!map.isEmpty());
    const QString out = dir.filePath(QStringLiteral("out"));
    int calls = 0;
    const CommandLineResult r = exportPngRun(QStringLiteral(TESSAREL_BIN_DIR), map, out, false, style(),
                                             [&] { return ++calls >= stopAtCall; });
    QCOMPARE(r.status, 1);
    QCOMPARE(r.errors, QStringList{QDir::toNativeSeparators(out) + QStringLiteral(": ") + texts::saveFailed()});
    QVERIFY(r.output.isEmpty());
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("m.map")});
}

void TestExportStop::abandonedStagingBesideIsRemoved()
{
    QTemporaryDir dir;
    const QString map = writeMap(dir.path());
    QVERIFY(!map.isEmpty());
    QList<QByteArray> gone = ownerMark().split('\n');
    gone[3] = "1"; // its process id is someone else's now
    const QString left = dir.filePath(QStringLiteral(".out-AbC123"));
    QVERIFY(QDir().mkpath(left));
    putFile(QDir(left).filePath(QStringLiteral(".tessarel-owner")), gone.join('\n'));
    putFile(QDir(left).filePath(QStringLiteral("m_000.png")), "half made");
    const CommandLineResult r
        = exportPngRun(QStringLiteral(TESSAREL_BIN_DIR), map, dir.filePath(QStringLiteral("out")), false, style());
    QCOMPARE(r.status, 0);
    QCOMPARE(r.output.size(), 21);
    QCOMPARE(entries(dir.path()), (QStringList{QStringLiteral("m.map"), QStringLiteral("out")}));
    QCOMPARE(entries(dir.filePath(QStringLiteral("out"))).size(), 21);
}

void TestExportStop::signalsAreNoted_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("Ctrl+C") << SIGINT;
    QTest::newRow("kill") << SIGTERM;
    QTest::newRow("terminal closed") << SIGHUP;
}

// Raised here, a signal would end the test unless noted; the handlers are put back after.
void TestExportStop::signalsAreNoted()
{
    QFETCH(int, signal);
    struct sigaction before {};
    QCOMPARE(sigaction(signal, nullptr, &before), 0);
    {
        StopSignals stop;
        QCOMPARE(stop.received(), 0);
        QCOMPARE(std::raise(signal), 0);
        QCOMPARE(stop.received(), signal);
    }
    struct sigaction after {};
    QCOMPARE(sigaction(signal, nullptr, &after), 0);
    QVERIFY(after.sa_handler == before.sa_handler);

    // Started ignoring it (nohup): it stays ignored and asks nothing.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    QCOMPARE(sigaction(signal, &ignore, nullptr), 0);
    {
        StopSignals stop;
        QCOMPARE(std::raise(signal), 0);
        QCOMPARE(stop.received(), 0);
        stop.raiseAgain();
    }
    QCOMPARE(sigaction(signal, &before, nullptr), 0);
}

QTEST_MAIN(TestExportStop)
#include "test_export_stop.moc"
