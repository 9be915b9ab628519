// The table of work lost when the editor is killed: the editor's window, workspace and copy
// clock as main() builds them, in a child process that works on a schedule (one click; a
// click a second for 12 s; a drag that paints an edge every 125 ms for 10 s) and is killed
// with SIGKILL at a chosen moment. The parent reads the recovery copy the child left and
// tells how much of the work it lacks. Not a benchmark: bench/run does not run it.
//
//   kill_table            prints the table (every row at once, each in a folder of its own)
#include "app/mainwindow.h"
#include "app/recoverytimer.h"
#include "app/writerthread.h"
#include "core/mapstore.h"
#include "files/mapfile.h"
#include "files/places.h"
#include "files/textfile.h"
#include "safety/recoveryindex.h"
#include "ui/qtjapanese.h"
#include "workspace/workspace.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <vector>

using namespace tess;

namespace {

constexpr int DragStepMs = 125;
constexpr int DragEdges = 80;

// When each change of a kind of work is made, in ms after the work starts.
std::vector<qint64> changeTimes(const QString &work)
{
    std::vector<qint64> times;
    if (work == QLatin1String("click"))
        times = {0};
    if (work == QLatin1String("steady"))
        for (int k = 0; k < 12; ++k)
            times.push_back(k * 1000);
    if (work == QLatin1String("drag"))
        for (int k = 0; k < DragEdges; ++k)
            times.push_back(k * DragStepMs);
    return times;
}

// The top edge of a cell of row 1, on the canvas.
QPointF edgeAt(int col) { return QPointF(16 + 16 * col + 8, 16 + 16 * 1 + 2); }

void send(QWidget *canvas, QEvent::Type type, int col, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, edgeAt(col), canvas->mapToGlobal(edgeAt(col)), button, held, Qt::NoModifier);
    QApplication::sendEvent(canvas, &e);
}

// Every edge, wall and floor that is not empty on the first level.
int painted(const MapSlot &slot)
{
    int n = 0;
    for (const auto &row : slot.levels[0].hWallGrid)
        for (const auto v : row)
            n += v != 0;
    for (const auto &row : slot.levels[0].vWallGrid)
        for (const auto v : row)
            n += v != 0;
    for (const auto &row : slot.levels[0].floorGrid)
        for (const auto v : row)
            n += v != 0;
    return n;
}

// The child: the window over programDir with the map open, the work done on its schedule.
int child(const QString &programDir, const QString &work)
{
    const auto table = MapTable::create();
    AppState state;
    WriterThread writer;
    Workspace workspace(*table, state, placesOf(programDir), writer);
    MainWindow window(workspace);
    RecoveryTimer recoveryTimer(workspace);
    window.resize(1500, 700); // the whole drag in sight
    window.openFilesAsDrop({QDir(programDir).filePath(QStringLiteral("wide.map"))});
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (table->mapCount == 0 && waited.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QWidget *canvas = window.findChild<QWidget *>(QStringLiteral("mainDisplay"));
    if (table->mapCount == 0 || !canvas)
        return 2;
    std::printf("start\n");
    std::fflush(stdout);
    const std::vector<qint64> times = changeTimes(work);
    for (size_t k = 0; k < times.size(); ++k)
        QTimer::singleShot(std::chrono::milliseconds(times[k]), Qt::PreciseTimer, &window, [=] {
            const int col = int(k);
            if (work != QLatin1String("drag")) {
                send(canvas, QEvent::MouseButtonPress, col, Qt::LeftButton, Qt::LeftButton);
                send(canvas, QEvent::MouseButtonRelease, col, Qt::LeftButton, Qt::NoButton);
            } else if (k == 0) {
                send(canvas, QEvent::MouseButtonPress, col, Qt::LeftButton, Qt::LeftButton);
            } else {
                send(canvas, QEvent::MouseMove, col, Qt::NoButton, Qt::LeftButton);
                if (k + 1 == times.size())
                    send(canvas, QEvent::MouseButtonRelease, col, Qt::LeftButton, Qt::NoButton);
            }
        });
    return QCoreApplication::exec();
}

// How many changes the copy left in recovery/ holds; -1 when there is none.
int heldChanges(const QString &programDir)
{
    const QDir folder(QDir(programDir).filePath(QStringLiteral("recovery")));
    for (const QString &name : folder.entryList({QStringLiteral("*.index")}, QDir::Files)) {
        const auto bytes = readFileBytes(folder.filePath(name));
        const auto entries = bytes ? readRecoveryIndex(*bytes) : std::nullopt;
        if (!entries || entries->isEmpty())
            continue;
        const auto copy = readFileBytes(folder.filePath(entries->first().copyFile));
        auto slot = std::make_unique<MapSlot>();
        if (copy && readMapFile(*copy, *slot) == ReadError::None)
            return painted(*slot);
    }
    return -1;
}

void makeProgramDir(const QString &dir)
{
    const QDir bin(QStringLiteral(TESSAREL_BIN_DIR));
    for (const char *file : {"floor/standard.bmp", "wall/standard.bmp", "img/ModeButton.bmp", "defalut.dat"}) {
        const QString to = QDir(dir).filePath(QString::fromLatin1(file));
        QDir().mkpath(QFileInfo(to).path());
        QFile::copy(bin.filePath(QString::fromLatin1(file)), to);
    }
    auto slot = std::make_unique<MapSlot>();
    slot->data.Tate = 101;
    slot->data.Yoko = 101;
    slot->data.FloorFileName = slot->data.WallFileName = QStringLiteral("standard.bmp");
    QByteArray bytes;
    mapFileBytes(*slot, QStringLiteral("0.11"), bytes);
    writeFileBytes(QDir(dir).filePath(QStringLiteral("wide.map")), bytes);
}

struct Run {
    QString work;
    QString moment; // in the user's words
    qint64 killAt;  // ms after the work started
    std::unique_ptr<QTemporaryDir> dir = std::make_unique<QTemporaryDir>();
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    bool killed = false;
};

std::vector<Run> runs()
{
    std::vector<Run> all;
    const auto add = [&](const char *work, const char *moment, qint64 at) {
        all.push_back(Run{QString::fromLatin1(work), QString::fromLatin1(moment), at});
    };
    for (const auto &[work, last] : {std::pair{"click", 0}, std::pair{"steady", 11000}, std::pair{"drag", 9875}}) {
        add(work, "1 s after the last change", last + 1000);
        add(work, "3 s after the last change", last + 3000);
        add(work, "10 s after the last change", last + 10000);
    }
    for (const char *work : {"steady", "drag"})
        for (const qint64 at : {2900, 4500, 5900, 6900, 8200, 8950})
            add(work, "during the work", at);
    return all;
}

int parent(const QString &self)
{
    std::vector<Run> all = runs();
    for (Run &run : all) {
        makeProgramDir(run.dir->path());
        Run *r = &run;
        QObject::connect(run.process.get(), &QProcess::readyReadStandardOutput, [r] {
            if (!r->process->readAllStandardOutput().contains("start"))
                return;
            QTimer::singleShot(std::chrono::milliseconds(r->killAt), Qt::PreciseTimer, [r] {
                r->killed = r->process->state() == QProcess::Running;
                r->process->kill();
            });
        });
        run.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.process->start(self, {QStringLiteral("--child"), run.dir->path(), run.work});
    }
    for (Run &run : all)
        while (run.process->state() != QProcess::NotRunning)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    std::printf("| work | kill moment | killed at (s) | changes made | held by the copy | work lost (s) | since the newest held change (s) |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    for (const Run &run : all) {
        const std::vector<qint64> times = changeTimes(run.work);
        int made = 0;
        while (made < int(times.size()) && times[size_t(made)] < run.killAt)
            ++made;
        const int held = heldChanges(run.dir->path());
        const int kept = std::max(held, 0);
        const double lost = kept < made ? (run.killAt - times[size_t(kept)]) / 1000.0 : 0.0;
        const double since = kept == 0 ? run.killAt / 1000.0 : (run.killAt - times[size_t(kept - 1)]) / 1000.0;
        std::printf("| %s | %s | %.2f | %d | %s | %.2f | %.2f |%s\n", qPrintable(run.work), qPrintable(run.moment),
                    run.killAt / 1000.0, made, held < 0 ? "no copy" : qPrintable(QString::number(held)), lost,
                    kept < made ? since : 0.0, run.killed ? "" : " (not killed: the child ended first)");
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTranslator qtJapanese;
    installQtJapanese(qtJapanese);
    if (argc == 4 && QByteArray(argv[1]) == "--child")
        return child(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    return parent(QCoreApplication::applicationFilePath());
}
