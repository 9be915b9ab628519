// The zoomed view's memory: the editor's peak resident memory with a 100 x 100 map of 101
// levels shown and scrolled at 400 %, beside the same at 100 %. The two run in turn, many
// times; the figure is the ratio of the medians.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <vector>

extern char **environ;

namespace {

constexpr int Runs = 9;

// The peak resident memory in kilobytes of one run, or a negative value when it failed.
long runOnce(const char *steps)
{
    char program[] = ZOOM_RSS;
    char *const argv[] = {program, const_cast<char *>(steps), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
        return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

} // namespace

int main()
{
    const char *const steps[] = {"3", "0"}; // 400 %, then 100 %
    std::vector<double> memory[2];
    for (int i = 0; i < Runs; ++i)
        for (int p = 0; p < 2; ++p) {
            const int which = (i % 2) ? 1 - p : p;
            const long kb = runOnce(steps[which]);
            if (kb < 0) {
                std::fprintf(stderr, "could not run %s %s\n", ZOOM_RSS, steps[which]);
                return 1;
            }
            memory[which].push_back(double(kb));
        }
    std::printf("editor at 400 %%: peak resident %.1f MB; at 100 %%: %.1f MB\n", median(memory[0]) / 1024,
                median(memory[1]) / 1024);
    std::printf("zoom_rss_vs_unzoomed %.3f\n", median(memory[0]) / median(memory[1]));
    return 0;
}
