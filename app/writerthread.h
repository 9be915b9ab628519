#pragma once

#include "workspace/programjobs.h"

#include <QThreadPool>

namespace tess {

// The program's thread for writing recovery copies: one thread, so that the jobs run in the
// order they were given.
class WriterThread : public WriteJobs {
public:
    WriterThread() { m_pool.setMaxThreadCount(1); }
    ~WriterThread() override { m_pool.waitForDone(); }

    void post(std::function<void()> job) override { m_pool.start(std::move(job)); }
    void waitForAll() override { m_pool.waitForDone(); }

private:
    QThreadPool m_pool;
};

} // namespace tess
