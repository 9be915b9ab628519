// Start-up as a user waits for it: the editor from its start to its main window's first
// paint, beside an empty Qt main window with a menu bar started and ended the same way.
// The two run in turn, many times; the figures are the ratios of the medians of the wall
// time and of the peak resident memory.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

extern char **environ;

namespace {

constexpr int Runs = 41;

struct Run {
    double milliseconds = 0;
    double residentMb = 0;
};

// One start of program, or nothing when it could not be started or did not end well.
bool runOnce(const char *program, Run &run)
{
    char *const argv[] = {const_cast<char *>(program), nullptr};
    const auto start = std::chrono::steady_clock::now();
    // Qt's platform notes on stderr would bury the figures.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &quiet, nullptr, argv, environ);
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

} // namespace

int main()
{
    const char *const programs[] = {STARTUP_EDITOR, STARTUP_EMPTY};
    std::vector<double> time[2], memory[2];
    Run warm;
    for (const char *program : programs) // the first start of each fills the file cache
        if (!runOnce(program, warm)) {
            std::fprintf(stderr, "could not run %s\n", program);
            return 1;
        }
    for (int i = 0; i < Runs; ++i) {
        for (int p = 0; p < 2; ++p) {
            const int which = (i % 2) ? 1 - p : p; // alternate which one goes first
            Run run;
            if (!runOnce(programs[which], run)) {
                std::fprintf(stderr, "could not run %s\n", programs[which]);
                return 1;
            }
            time[which].push_back(run.milliseconds);
            memory[which].push_back(run.residentMb);
        }
    }
    std::printf("editor start-up: median %.1f ms, peak resident %.1f MB\n", median(time[0]), median(memory[0]));
    std::printf("empty Qt window: median %.1f ms, peak resident %.1f MB\n", median(time[1]), median(memory[1]));
    std::printf("startup_vs_empty_qt %.3f\n", median(time[0]) / median(time[1]));
    std::printf("startup_rss_vs_empty_qt %.3f\n", median(memory[0]) / median(memory[1]));
    return 0;
}
