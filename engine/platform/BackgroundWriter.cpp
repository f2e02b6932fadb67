#include "engine/platform/BackgroundWriter.h"


#include <functional>

namespace engine {

// thread_ is the last member declared, so the mutex, conditions and map exist before run() uses
// them.
BackgroundWriter::BackgroundWriter() : thread_([this] { run(); }) {}

BackgroundWriter::~BackgroundWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();  // the thread empties the queue before it ends
}

std::uint64_t BackgroundWriter::submit(const std::filesystem::path& file, std::string content) {
    std::uint64_t ticket = 0;
    {
        std::lock_guard lock(mutex_);
        ticket = ++nextTicket_;
        // Submits with tickets 4 and 5 for one file, both made before the thread takes it, give
        // one write and one outcome, with ticket 5.
        pending_[file] = Pending{std::move(content), nullptr, ticket};
    }
    wake_.notify_all();
    return ticket;
}

std::uint64_t BackgroundWriter::submit(const std::filesystem::path& file,
                                       std::function<std::string()> produce) {
    std::uint64_t ticket = 0;
    {
        std::lock_guard lock(mutex_);
        ticket = ++nextTicket_;
        pending_[file] = Pending{{}, std::move(produce), ticket};
    }
    wake_.notify_all();
    return ticket;
}

void BackgroundWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        if (pending_.empty()) {
            if (stopping_)
                return;
            continue;
        }
        auto node = pending_.extract(pending_.begin());
        busy_ = true;
        lock.unlock();
        Outcome outcome = write(node.key(), node.mapped());
        lock.lock();
        busy_ = false;
        if (outcome.ok)
            ++writesDone_;
        outcomes_.push_back(std::move(outcome));
        if (pending_.empty())
            idle_.notify_all();
    }
}

void BackgroundWriter::drain() {
    {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return pending_.empty() && !busy_; });
    }
    deliver();
}

void BackgroundWriter::poll() {
    deliver();
}

}  // namespace engine
