#pragma once

// A private X server for the tests that need a real window system: Xvfb picks a free display
// number itself and names it once it accepts clients. Ended with this object.

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/prctl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace tess::testing {

class PrivateXServer {
public:
    PrivateXServer()
    {
        int ready[2];
        if (::access("/usr/bin/Xvfb", X_OK) != 0 || ::pipe(ready) != 0)
            return;
        const std::string fd = std::to_string(ready[1]);
        m_pid = ::fork();
        if (m_pid == 0) {
            // The server ends with the test, even one that dies, and with it every client
            // the test started on it.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            ::close(ready[0]);
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, 2);
            ::execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                    static_cast<char *>(nullptr));
            ::_exit(127);
        }
        ::close(ready[1]);
        char number[16] = {};
        const ssize_t got = m_pid > 0 ? ::read(ready[0], number, sizeof number - 1) : -1;
        ::close(ready[0]);
        if (m_pid < 0)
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

} // namespace tess::testing
