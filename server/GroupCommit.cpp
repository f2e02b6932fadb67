#include "server/GroupCommit.h"

namespace halvo_server {

AddResult GroupCommit::add(const FeedbackRecord& record) {
    Entry mine;
    mine.record = &record;
    std::unique_lock lock(mutex_);
    queue_.push_back(&mine);
    while (!mine.done) {
        if (running_ >= committers_ || queue_.empty()) {
            written_.wait(lock);
            continue;
        }
        ++running_;
        std::vector<Entry*> batch;
        batch.swap(queue_);
        lock.unlock();
        write(batch);
        lock.lock();
        --running_;
        for (Entry* e : batch)
            e->done = true;
        written_.notify_all();
    }
    if (mine.error)
        std::rethrow_exception(mine.error);
    return mine.result;
}

// One record that cannot be written (or a deadlock between two batches) must not fail the
// others of its batch: after a failed batch each record is tried alone.
void GroupCommit::write(std::vector<Entry*>& batch) {
    try {
        writer_(batch);
        return;
    } catch (...) {
        if (batch.size() == 1) {
            batch.front()->error = std::current_exception();
            return;
        }
    }
    for (Entry* e : batch) {
        std::vector<Entry*> alone{e};
        try {
            writer_(alone);
        } catch (...) {
            e->error = std::current_exception();
        }
    }
}

}  // namespace halvo_server
