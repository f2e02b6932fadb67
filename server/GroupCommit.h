#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

#include "server/FeedbackStore.h"

namespace halvo_server {

/// Shares the cost of a transaction among the records that arrive while another is being
/// written: a caller that finds fewer than `committers` commits running takes every record
/// queued so far (its own among them) and writes them together, while the other callers wait
/// for their result. Under load one transaction carries many records. Safe from any thread.
class GroupCommit {
public:
    /// One queued record and, once written, what became of it.
    struct Entry {
        const FeedbackRecord* record = nullptr;
        AddResult result = AddResult::Stored;
        std::exception_ptr error;
        bool done = false;
    };
    /// Writes a batch in one transaction, filling each entry's result; throws when the
    /// transaction failed, and then nothing of it was written.
    using Writer = std::function<void(std::vector<Entry*>& batch)>;

    GroupCommit(std::size_t committers, Writer writer)
        : committers_(committers), writer_(std::move(writer)) {}

    /// Writes `record` in some batch and gives its result; rethrows the batch's failure.
    AddResult add(const FeedbackRecord& record);

private:
    void write(std::vector<Entry*>& batch);

    std::size_t committers_;
    Writer writer_;
    std::mutex mutex_;
    std::condition_variable written_;
    std::vector<Entry*> queue_;
    std::size_t running_ = 0;
};

}  // namespace halvo_server
