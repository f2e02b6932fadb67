#include "engine/platform/CompletionQueue.h"

#include <algorithm>

namespace engine {

void CompletionQueue::post(std::function<void()> task, int delayPolls) {
    tasks_.push_back({std::max(0, delayPolls), std::move(task)});
}

void CompletionQueue::poll() {
    // Only the tasks queued before this poll take part; those their tasks post land behind
    // them and wait. Each task leaves the queue before it runs, so a throwing one is not
    // run twice and the rest stay in order.
    if (tasks_.empty())
        return;  // the usual frame: nothing to run, nothing to set up
    std::size_t count = tasks_.size();
    std::deque<Task> waiting;
    while (count > 0) {
        --count;
        Task task = std::move(tasks_.front());
        tasks_.pop_front();
        if (task.pollsLeft > 0) {
            --task.pollsLeft;
            waiting.push_back(std::move(task));
            continue;
        }
        try {
            task.run();
        } catch (...) {
            for (auto it = waiting.rbegin(); it != waiting.rend(); ++it)
                tasks_.push_front(std::move(*it));
            throw;
        }
    }
    for (auto it = waiting.rbegin(); it != waiting.rend(); ++it)
        tasks_.push_front(std::move(*it));
}

}  // namespace engine
