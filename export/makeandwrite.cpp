#include "export/makeandwrite.h"

namespace tess {

MakeAndWrite::MakeAndWrite(int count, int makers, int writers, Make make, Write write)
    : m_count(count), m_makers(makers), m_make(std::move(make)), m_write(std::move(write))
{
    for (int i = 0; i < makers; ++i)
        m_threads.emplace_back([this] { makeItems(); });
    for (int i = 0; i < writers; ++i)
        m_threads.emplace_back([this] { writeItems(); });
}

MakeAndWrite::~MakeAndWrite()
{
    stop();
    for (std::thread &thread : m_threads)
        thread.join();
}

void MakeAndWrite::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopped = true;
    }
    m_changed.notify_all();
}

MakeAndWrite::Progress MakeAndWrite::waitPast(int written, std::chrono::milliseconds tick)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait_for(lock, tick, [&] { return m_written > written || m_failed; });
    return {m_written, m_failed};
}

// A maker waits while as many made items wait for the disk as there are makers: the writers
// are behind, and another picture in memory would not get it written sooner.
void MakeAndWrite::makeItems()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [&] {
            return stopping() || m_next >= m_count || int(m_made.size()) + m_making < m_makers;
        });
        if (stopping() || m_next >= m_count)
            return;
        const int item = m_next++;
        ++m_making;
        lock.unlock();
        QByteArray bytes = m_make(item);
        lock.lock();
        --m_making;
        if (bytes.isEmpty())
            m_failed = true;
        else
            m_made.emplace_back(item, std::move(bytes));
        m_changed.notify_all();
    }
}

void MakeAndWrite::writeItems()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        // Done when nothing waits and nothing more will come.
        m_changed.wait(lock, [&] { return stopping() || !m_made.empty() || (m_next >= m_count && m_making == 0); });
        if (stopping() || m_made.empty())
            return;
        auto [item, bytes] = std::move(m_made.front());
        m_made.pop_front();
        m_changed.notify_all(); // a maker may go on
        lock.unlock();
        const bool written = m_write(item, bytes);
        lock.lock();
        if (written)
            ++m_written;
        else
            m_failed = true;
        m_changed.notify_all();
    }
}

} // namespace tess
