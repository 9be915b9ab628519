#pragma once

// Starting a program of the benchmarks as a process of its own, as a user starts the editor,
// and waiting for its end.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

extern char **environ;

namespace tess {

struct ChildRun {
    double milliseconds = 0; // from the start to the end, as the waiting caller sees it
    double residentMb = 0;   // peak resident memory
    pid_t pid = 0;
    std::string output; // what it wrote to its standard output
};

// Runs program with the arguments and the environment, its standard error silenced (Qt's
// platform notes would bury the figures). False when it could not be started or did not end
// well.
inline bool runChild(const char *program, const std::vector<std::string> &arguments, ChildRun &run,
                     char *const *env = environ)
{
    std::vector<char *> argv{const_cast<char *>(program)};
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv.data(), env);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    run.output.clear();
    char chunk[512];
    for (ssize_t got = 0; spawned == 0 && (got = ::read(out[0], chunk, sizeof chunk)) > 0;)
        run.output.append(chunk, size_t(got));
    ::close(out[0]);
    if (spawned != 0)
        return false;
    int status = 0;
    rusage usage{};
    run.pid = pid;
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    run.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.residentMb = double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    return true;
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

} // namespace tess
