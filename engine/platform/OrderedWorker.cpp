#include "engine/platform/OrderedWorker.h"

#include <pthread.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Every worker alive, for the fork handlers.
std::mutex gWorkersMutex;
std::vector<OrderedWorker*>& workers() {
    static std::vector<OrderedWorker*> all;
    return all;
}

}  // namespace

OrderedWorker::OrderedWorker() {
    static std::once_flag handlers;
    std::call_once(handlers, [] {
        pthread_atfork(&OrderedWorker::beforeFork, &OrderedWorker::afterForkInParent,
                       &OrderedWorker::afterForkInChild);
    });
    {
        std::lock_guard<std::mutex> lock(gWorkersMutex);
        workers().push_back(this);
    }
    thread_ = std::thread([this] { run(); });
}

OrderedWorker::~OrderedWorker() {
    bool forked = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        forked = inPlace_;
    }
    wake_.notify_one();
    if (forked) {
        thread_.detach();  // a forked child holds only a copy of the thread's handle
        catchUp(nullptr);
    } else {
        // The pieces still queued run first; a call one of them makes is answered here.
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            finished_.wait(lock, [this] { return exited_ || mainCall_; });
            if (exited_)
                break;
            answerMainCall(lock);
        }
        lock.unlock();
        thread_.join();
    }
    std::lock_guard<std::mutex> lock(gWorkersMutex);
    auto& all = workers();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

// A process forked while a piece runs would copy the locks that piece holds (a database's, a
// file's, the allocator's) and its child could wait for ever: a fork waits until every worker
// rests between pieces, and holds them there until it is done.
void OrderedWorker::beforeFork() {
    gWorkersMutex.lock();
    for (OrderedWorker* w : workers()) {
        std::unique_lock<std::mutex> lock(w->mutex_);
        // A piece waiting for a call to the main thread cannot end before the fork does.
        w->finished_.wait(lock, [w] { return !w->running_ || w->mainCall_; });
        lock.release();
    }
}

void OrderedWorker::afterForkInParent() {
    for (OrderedWorker* w : workers())
        w->mutex_.unlock();
    gWorkersMutex.unlock();
}

// The child has no worker threads: its pieces run when waited for.
void OrderedWorker::afterForkInChild() {
    for (OrderedWorker* w : workers()) {
        w->inPlace_ = true;
        w->mutex_.unlock();
    }
    gWorkersMutex.unlock();
}

}  // namespace engine
