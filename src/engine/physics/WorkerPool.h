#pragma once
// A few persistent threads that share out the jobs of one call and return when all are done. The calling
// thread works too, so a pool of n threads runs n + 1 jobs at a time. Run allocates nothing.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace lf {

class WorkerPool {
public:
    using Job = void (*)(void* context, int index);

    explicit WorkerPool(int threadCount);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int ThreadCount() const { return int(_threads.size()); }

    // Runs job(context, i) for every i in [0, jobCount), then returns. Not reentrant; one caller at a time.
    void Run(int jobCount, Job job, void* context);

private:
    void WorkerLoop();
    void TakeJobs();

    std::vector<std::thread> _threads;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _finished;
    uint64_t _round = 0;
    bool _stopping = false;
    int _busyWorkers = 0;

    Job _job = nullptr;
    void* _context = nullptr;
    int _jobCount = 0;
    std::atomic<int> _nextJob{0};
};

}  // namespace lf
