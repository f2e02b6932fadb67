#pragma once

#include <cstddef>
#include <deque>
#include <functional>

namespace engine {

/// Work handed back to the main thread later: each posted task runs inside a later call of
/// poll(), never inside the call that posted it. Tasks run in the order they were posted
/// among those due. Main thread only.
class CompletionQueue {
public:
    /// Queues `task` to run in the poll() that comes `delayPolls` polls after the next one
    /// (0: the next poll). A task posted while poll() runs waits for a later poll.
    void post(std::function<void()> task, int delayPolls = 0);

    /// Runs every task that is due. A task that throws stops this poll; the exception goes
    /// to the caller and the tasks not yet run stay queued.
    void poll();

    /// How many tasks wait.
    std::size_t pending() const { return tasks_.size(); }

    /// Drops every waiting task without running it.
    void clear() { tasks_.clear(); }

private:
    struct Task {
        int pollsLeft = 0;
        std::function<void()> run;
    };
    std::deque<Task> tasks_;
};

}  // namespace engine
