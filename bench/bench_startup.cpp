// Start-up as a user waits for it: the editor from its start to its main window's first
// paint, beside an empty Qt main window with a menu bar started and ended the same way.
// The two run in turn, many times; the figures are the ratios of the medians of the wall
// time and of the peak resident memory, on the platform the run was given, and the time
// again as users see it on an X server: on a private Xvfb with the xcb platform when Xvfb is
// installed (offscreen otherwise; a line tells which).
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

extern char **environ;

namespace {

constexpr int Runs = 41;

struct Run {
    double milliseconds = 0;
    double residentMb = 0;
};

// One start of program, or nothing when it could not be started or did not end well.
bool runOnce(const char *program, Run &run, char *const *env = environ)
{
    char *const argv[] = {const_cast<char *>(program), nullptr};
    const auto start = std::chrono::steady_clock::now();
    // Qt's platform notes on stderr would bury the figures.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &quiet, nullptr, argv, env);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
        return false;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    run.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.residentMb = double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    return true;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// The medians of both programs' times and peak memories, started in turn, each first once to
// fill the file cache.
struct Medians {
    double time[2] = {};
    double memory[2] = {};
};

std::optional<Medians> measure(const char *const (&programs)[2], char *const *env)
{
    std::vector<double> time[2], memory[2];
    Run warm;
    for (const char *program : programs)
        if (!runOnce(program, warm, env)) {
            std::fprintf(stderr, "could not run %s\n", program);
            return std::nullopt;
        }
    for (int i = 0; i < Runs; ++i) {
        for (int p = 0; p < 2; ++p) {
            const int which = (i % 2) ? 1 - p : p; // alternate which one goes first
            Run run;
            if (!runOnce(programs[which], run, env)) {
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

// A private X server, ended with this object: Xvfb names its display once it accepts clients.
class PrivateXServer {
public:
    PrivateXServer()
    {
        int ready[2];
        if (::access("/usr/bin/Xvfb", X_OK) != 0 || ::pipe(ready) != 0)
            return;
        const std::string fd = std::to_string(ready[1]);
        const char *argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", nullptr};
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawn(&m_pid, "/usr/bin/Xvfb", &quiet, nullptr, const_cast<char *const *>(argv), environ);
        posix_spawn_file_actions_destroy(&quiet);
        ::close(ready[1]);
        char number[16] = {};
        const ssize_t got = spawned == 0 ? ::read(ready[0], number, sizeof number - 1) : -1;
        ::close(ready[0]);
        if (spawned != 0)
            m_pid = 0;
        else if (got > 0)
            m_display = ":" + std::string(number, size_t(got - (number[got - 1] == '\n')));
    }
    ~PrivateXServer()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    PrivateXServer(const PrivateXServer &) = delete;
    PrivateXServer &operator=(const PrivateXServer &) = delete;

    const std::string &display() const { return m_display; } // empty: none
private:
    pid_t m_pid = 0;
    std::string m_display;
};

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
    return 0;
}
