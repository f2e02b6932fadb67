#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {

/// Runs pieces of work on one thread of its own, one at a time, in the order they were handed
/// over, so that what they do on disk costs the main thread nothing; the main thread waits
/// for a piece only when it needs its result. Where there is no thread to run them (the
/// browser build, and a child forked from the process) each piece runs when it is waited for,
/// after every piece handed over before it: the same order, the same results.
class OrderedWorker {
public:
    class Job;
    using Ticket = std::shared_ptr<Job>;

    OrderedWorker();
    /// Runs what is still handed over, then stops the thread.
    ~OrderedWorker();
    OrderedWorker(const OrderedWorker&) = delete;
    OrderedWorker& operator=(const OrderedWorker&) = delete;

    /// Hands `work` over; it runs after every piece handed over before it. Main thread.
    Ticket start(std::function<void()> work);
    /// Returns once the ticket's work (and so every piece before it) has run; an exception it
    /// threw is thrown here. Main thread.
    void finish(const Ticket& ticket);

    /// From inside a piece: runs `call` on the main thread and returns once it has, throwing
    /// what it threw. The main thread makes the call while it waits in finish() (or the
    /// destructor); where pieces run in place, it is made at once.
    void onMainThread(const std::function<void()>& call);

    /// Pieces of work run so far (on the thread or in place). Any thread.
    std::uint64_t done() const;

private:
    void run();
    // Runs the pieces before and including `ticket` in place; called without the lock.
    void catchUp(const Ticket& ticket);
    // Makes the call a piece waits for, if any; called with `lock` held.
    void answerMainCall(std::unique_lock<std::mutex>& lock);
    static void beforeFork();
    static void afterForkInParent();
    static void afterForkInChild();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;  // a piece finished, the thread rests, or it calls
    std::condition_variable answered_;  // the main thread made the call
    std::deque<Ticket> queue_;          // handed over, not started
    const std::function<void()>* mainCall_ = nullptr;  // what the running piece waits for
    std::exception_ptr mainCallError_;
    std::uint64_t done_ = 0;
    bool running_ = false;  // the thread is inside a piece, without the lock
    bool stopping_ = false;
    bool exited_ = false;   // the thread's loop is over
    bool inPlace_ = false;  // no thread: pieces run when waited for
    std::thread thread_;
};

class OrderedWorker::Job {
public:
    explicit Job(std::function<void()> work) : work_(std::move(work)) {}

private:
    friend class OrderedWorker;
    std::function<void()> work_;
    std::exception_ptr error_;
    bool finished_ = false;
};

}  // namespace engine
