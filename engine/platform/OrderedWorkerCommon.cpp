#include "engine/platform/OrderedWorker.h"

namespace engine {
namespace {

void execute(std::function<void()>& work, std::exception_ptr& error) {
    try {
        work();
    } catch (...) {
        error = std::current_exception();
    }
    work = nullptr;  // what it holds goes now, not with the last ticket
}

}  // namespace

OrderedWorker::Ticket OrderedWorker::start(std::function<void()> work) {
    Ticket job = std::make_shared<Job>(std::move(work));
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(job);
    }
    wake_.notify_one();
    return job;
}

void OrderedWorker::finish(const Ticket& ticket) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (inPlace_) {
        lock.unlock();
        catchUp(ticket);
    } else {
        for (;;) {
            finished_.wait(lock, [&] { return ticket->finished_ || mainCall_; });
            if (ticket->finished_)
                break;
            answerMainCall(lock);
        }
    }
    if (ticket->error_)
        std::rethrow_exception(std::exchange(ticket->error_, nullptr));
}

void OrderedWorker::answerMainCall(std::unique_lock<std::mutex>& lock) {
    if (!mainCall_)
        return;
    const std::function<void()>* call = mainCall_;
    lock.unlock();
    std::exception_ptr error;
    try {
        (*call)();
    } catch (...) {
        error = std::current_exception();
    }
    lock.lock();
    mainCall_ = nullptr;
    mainCallError_ = error;
    answered_.notify_all();
}

void OrderedWorker::onMainThread(const std::function<void()>& call) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (inPlace_) {
        lock.unlock();
        call();
        return;
    }
    mainCall_ = &call;
    finished_.notify_all();
    answered_.wait(lock, [this] { return mainCall_ == nullptr; });
    if (mainCallError_)
        std::rethrow_exception(std::exchange(mainCallError_, nullptr));
}

void OrderedWorker::catchUp(const Ticket& ticket) {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!(ticket && ticket->finished_) && !queue_.empty()) {
        Ticket job = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        execute(job->work_, job->error_);
        lock.lock();
        job->finished_ = true;
        ++done_;
    }
}

// The thread's loop: the pieces in order, until it is stopped and nothing is left.
void OrderedWorker::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) {
            exited_ = true;
            finished_.notify_all();
            return;
        }
        Ticket job = std::move(queue_.front());
        queue_.pop_front();
        running_ = true;
        lock.unlock();
        execute(job->work_, job->error_);
        lock.lock();
        running_ = false;
        job->finished_ = true;
        ++done_;
        finished_.notify_all();
    }
}

std::uint64_t OrderedWorker::done() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return done_;
}

}  // namespace engine
