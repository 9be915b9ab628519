/*
 * Spreads tasks over the global thread pool while the caller works too, and returns once each has
 * ended.
 */
#include "core/sidebyside.h"

#include <QRunnable>
#include <QSemaphore>
#include <QThreadPool>
#include <memory>

namespace tess {

namespace {

class PooledTask : public QRunnable {
public:
    // The caller's unique_ptr owns the task, so the pool must not delete it after the run.
    explicit PooledTask(const std::function<void()> &task) : m_task(task) { setAutoDelete(false); }
    void run() override
    {
        m_task();
        m_ended.release();
    }
    void waitForEnd() { m_ended.acquire(); }

private:
    const std::function<void()> &m_task;
    QSemaphore m_ended;
};

} // namespace

void runSideBySide(const std::vector<std::function<void()>> &tasks)
{
    if (tasks.empty())
        return;
    QThreadPool *pool = QThreadPool::globalInstance();
    std::vector<std::unique_ptr<PooledTask>> pooled;
    for (size_t i = 1; i < tasks.size(); ++i) {
        pooled.push_back(std::make_unique<PooledTask>(tasks[i]));
        pool->start(pooled.back().get());
    }
    tasks.front()();
    for (const std::unique_ptr<PooledTask> &task : pooled) {
        // tryTake succeeds only for a task not yet started. Running it here also releases its
        // semaphore, so the wait below returns at once.
        if (pool->tryTake(task.get()))
            task->run();
        task->waitForEnd();
    }
}

} // namespace tess
