#pragma once

#include <QByteArray>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace tess {

// Makes the files of items 0..count-1 on `makers` threads and writes each on one of `writers`
// threads as soon as it is made, so that the disk's waits overlap the next items' making
// instead of holding it up. Items are taken in order; at most `makers` wait to be written, so
// the memory held stays bounded however slow the disk.
//
// A failed make (empty bytes) or write stops the rest. Stopping, failing or destroying lets
// the items under way finish: nothing is left writing once the object is gone.
class MakeAndWrite {
public:
    using Make = std::function<QByteArray(int item)>;
    using Write = std::function<bool(int item, const QByteArray &bytes)>;

    MakeAndWrite(int count, int makers, int writers, Make make, Write write);
    ~MakeAndWrite();
    MakeAndWrite(const MakeAndWrite &) = delete;
    MakeAndWrite &operator=(const MakeAndWrite &) = delete;

    struct Progress {
        int written = 0;
        bool failed = false;
    };
    // Waits until more than `written` items are written, something failed, or `tick` passed.
    Progress waitPast(int written, std::chrono::milliseconds tick);
    // No new item is begun; the ones under way finish.
    void stop();

private:
    void makeItems();
    void writeItems();
    bool stopping() const { return m_stopped || m_failed; }

    const int m_count;
    const int m_makers;
    const Make m_make;
    const Write m_write;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_next = 0;    // the next item to make
    int m_making = 0;  // makers at work
    int m_written = 0;
    bool m_stopped = false;
    bool m_failed = false;
    std::deque<std::pair<int, QByteArray>> m_made; // waiting to be written
    std::vector<std::thread> m_threads;
};

} // namespace tess
