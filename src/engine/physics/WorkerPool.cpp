/*
 * Runs the jobs of one call as a round: Run publishes the job under the mutex, raises the round
 * number and wakes the threads, then caller and workers draw indices from one atomic counter.
 * Workers sleep between rounds and check out at the end of each, and a threaded Run returns only
 * after the last check-out.
 */
#include "engine/physics/WorkerPool.h"

#include <algorithm>

namespace lf {

WorkerPool::WorkerPool(int threadCount) {
    _threads.reserve(size_t(std::max(threadCount, 0)));
    for (int i = 0; i < threadCount; ++i) _threads.emplace_back([this] { WorkerLoop(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) thread.join();
}

void WorkerPool::TakeJobs() {
    // fetch_add hands each index to one thread; relaxed order is enough because the job's fields
    // are published through the mutex.
    for (int i = _nextJob.fetch_add(1, std::memory_order_relaxed); i < _jobCount;
         i = _nextJob.fetch_add(1, std::memory_order_relaxed)) {
        _job(_context, i);
    }
}

void WorkerPool::WorkerLoop() {
    uint64_t seenRound = 0;
    std::unique_lock lock(_mutex);
    for (;;) {
        // Comparing round numbers keeps a worker from taking a round twice or sleeping through one
        // announced before it waits.
        _wake.wait(lock, [&] { return _stopping || _round != seenRound; });
        if (_stopping) return;
        seenRound = _round;
        lock.unlock();
        TakeJobs();
        lock.lock();
        // The caller waits for every worker to check out, so none can reach into the next round's counter
        // with this round's job.
        if (--_busyWorkers == 0) _finished.notify_one();
    }
}

void WorkerPool::Run(int jobCount, Job job, void* context) {
    if (jobCount <= 0) return;
    if (_threads.empty() || jobCount == 1) {
        for (int i = 0; i < jobCount; ++i) job(context, i);
        return;
    }
    {
        std::lock_guard lock(_mutex);
        _job = job;
        _context = context;
        _jobCount = jobCount;
        _nextJob.store(0, std::memory_order_relaxed);
        _busyWorkers = int(_threads.size());
        ++_round;
    }
    _wake.notify_all();
    TakeJobs();
    std::unique_lock lock(_mutex);
    _finished.wait(lock, [&] { return _busyWorkers == 0; });
}

}  // namespace lf
