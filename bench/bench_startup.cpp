// Start-up as a user waits for it: the editor from its start to its main window's first
// paint, beside an empty Qt main window with a menu bar started and ended the same way.
// The two run in turn, many times; the figures are the ratios of the medians of the wall
// time and of the peak resident memory, on the platform the run was given, and the time
// again as users see it on an X server: on a private Xvfb with the xcb platform when Xvfb is
// installed (offscreen otherwise; a line tells which), and there once more with six recovery
// copies of full maps left behind as a killed editor leaves them.
#include "core/constants.h"
#include "core/mapstore.h"
#include "files/mapfile.h"
#include "files/textfile.h"
#include "safety/recoveryindex.h"
#include "safety/recoverysession.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

#include "childprocess.h"
#include "tests/privatexserver.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Runs = 41;

using Run = tess::ChildRun;

// One start of program (given argument, when there is one), or nothing when it could not be
// started or did not end well.
bool runOnce(const char *program, Run &run, char *const *env = environ, const char *argument = nullptr)
{
    return tess::runChild(program, argument ? std::vector<std::string>{argument} : std::vector<std::string>{}, run, env);
}

using tess::median;

// The medians of both programs' times and peak memories, started in turn, each first once to
// fill the file cache.
struct Medians {
    double time[2] = {};
    double memory[2] = {};
};

// editorArgument: what the editor (the first program) is started with, if anything.
std::optional<Medians> measure(const char *const (&programs)[2], char *const *env, const char *editorArgument = nullptr)
{
    std::vector<double> time[2], memory[2];
    const char *arguments[2] = {editorArgument, nullptr};
    Run warm;
    for (int p = 0; p < 2; ++p)
        if (!runOnce(programs[p], warm, env, arguments[p])) {
            const char *program = programs[p];
            std::fprintf(stderr, "could not run %s\n", program);
            return std::nullopt;
        }
    for (int i = 0; i < Runs; ++i) {
        for (int p = 0; p < 2; ++p) {
            const int which = (i % 2) ? 1 - p : p; // alternate which one goes first
            Run run;
            if (!runOnce(programs[which], run, env, arguments[which])) {
                std::fprintf(stderr, "could not run %s\n", programs[which]);
                return std::nullopt;
            }
            time[which].push_back(run.milliseconds);
            memory[which].push_back(run.residentMb);
        }
    }
    Medians m;
    for (int p = 0; p < 2; ++p) {
        m.time[p] = median(time[p]);
        m.memory[p] = median(memory[p]);
    }
    return m;
}

using tess::testing::PrivateXServer;

// This process's environment with the platform, and the display when one is given.
std::vector<std::string> environmentFor(const std::string &platform, const std::string &display)
{
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e)
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0 && std::strncmp(*e, "DISPLAY=", 8) != 0)
            env.emplace_back(*e);
    env.push_back("QT_QPA_PLATFORM=" + platform);
    if (!display.empty())
        env.push_back("DISPLAY=" + display);
    return env;
}

// A program folder as the build's, its files linked, with six copies of full maps (100 x 100,
// every level used) in recovery/ as a killed editor leaves them: the copies, their index and a
// lock whose process no longer runs.
class FolderWithCopies {
public:
    FolderWithCopies()
    {
        const QDir built(QStringLiteral(TESSAREL_BIN_DIR));
        for (const QFileInfo &entry : built.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
            if (entry.fileName() != QStringLiteral("recovery") && entry.fileName() != QStringLiteral("settings.dat")
                && !QFile::link(entry.absoluteFilePath(), m_dir.filePath(entry.fileName())))
                return;
        const QString folder = tess::recoveryFolder(m_dir.path());
        QDir().mkpath(folder);
        const tess::RecoverySession session(folder, tess::RecoverySession::newId());
        const auto map = std::make_unique<tess::MapSlot>();
        map->data.Tate = 100;
        map->data.Yoko = 100;
        map->data.MaxFloor = tess::LevelCapacity - 1;
        map->data.FloorFileName = QStringLiteral("standard.bmp");
        map->data.WallFileName = QStringLiteral("standard.bmp");
        QList<tess::RecoveryEntry> entries;
        for (quint64 n = 1; n <= 6; ++n) {
            for (int level = 0; level < tess::LevelCapacity; ++level)
                for (int r = 0; r <= 100; ++r)
                    for (int c = 0; c <= 100; ++c) {
                        map->levels[level].floorGrid[r % 100][c % 100] = quint8((quint64(r + c + level) + n) % 16);
                        map->levels[level].vWallGrid[r % 100][c] = quint8(1 + (quint64(r * 3 + c) + n) % 16);
                        map->levels[level].hWallGrid[r][c % 100] = quint8(1 + (r + c * 5 + level) % 16);
                    }
            const QString name = session.copyName(n);
            if (tess::writeMapFile(session.filePath(name), *map, QStringLiteral("0.11")) != tess::WriteError::None)
                return;
            entries << tess::RecoveryEntry{name, m_dir.filePath(QStringLiteral("map%1.map").arg(n)),
                                           QStringLiteral("map%1").arg(n), 0, QString()};
        }
        if (tess::writeFileBytes(session.indexPath(), tess::recoveryIndexBytes(entries)) != tess::WriteError::None)
            return;
        // The lock as its editor wrote it, with the number of a process that has ended.
        const QString lockPath = session.filePath(session.id() + QStringLiteral(".lock"));
        QByteArray content;
        {
            QLockFile own(lockPath);
            if (!own.tryLock(0))
                return;
            content = tess::readFileBytes(lockPath).value_or(QByteArray());
        }
        Run ended;
        if (!runOnce("/bin/true", ended) || content.indexOf('\n') < 0)
            return;
        m_ready = tess::writeFileBytes(lockPath, QByteArray::number(qint64(ended.pid)) + content.mid(content.indexOf('\n')))
            == tess::WriteError::None;
    }

    bool ready() const { return m_ready; }
    std::string path() const { return m_dir.path().toStdString(); }

private:
    QTemporaryDir m_dir;
    bool m_ready = false;
};

} // namespace

int main()
{
    const char *const programs[2] = {STARTUP_EDITOR, STARTUP_EMPTY};
    const std::optional<Medians> given = measure(programs, environ);
    if (!given)
        return 1;
    const Medians &m = *given;
    std::printf("editor start-up: median %.1f ms, peak resident %.1f MB\n", m.time[0], m.memory[0]);
    std::printf("empty Qt window: median %.1f ms, peak resident %.1f MB\n", m.time[1], m.memory[1]);

    const PrivateXServer server;
    const bool onX = !server.display().empty();
    std::vector<std::string> env = environmentFor(onX ? "xcb" : "offscreen", server.display());
    std::vector<char *> envp;
    for (std::string &e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::optional<Medians> x = measure(programs, envp.data());
    if (!x)
        return 1;
    std::printf("start-up as users see it, %s: editor %.1f ms, empty Qt window %.1f ms\n",
                onX ? ("xcb on Xvfb " + server.display()).c_str() : "offscreen (no Xvfb)", x->time[0], x->time[1]);
    std::printf("startup_vs_empty_qt %.3f\n", m.time[0] / m.time[1]);
    std::printf("startup_rss_vs_empty_qt %.3f\n", m.memory[0] / m.memory[1]);
    std::printf("startup_xcb_vs_empty_qt %.3f\n", x->time[0] / x->time[1]);

    const FolderWithCopies withCopies;
    if (!withCopies.ready()) {
        std::fprintf(stderr, "could not leave six recovery copies behind\n");
        return 1;
    }
    const std::string folder = withCopies.path();
    const std::optional<Medians> six = measure(programs, envp.data(), folder.c_str());
    if (!six)
        return 1;
    std::printf("start-up with six recovery copies left behind, %s: editor %.1f ms, empty Qt window %.1f ms\n",
                onX ? ("xcb on Xvfb " + server.display()).c_str() : "offscreen (no Xvfb)", six->time[0], six->time[1]);
    std::printf("startup_xcb_six_copies_vs_empty_qt %.3f\n", six->time[0] / six->time[1]);
    return 0;
}
