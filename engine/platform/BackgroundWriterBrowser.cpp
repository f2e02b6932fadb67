#include "engine/platform/BackgroundWriter.h"

#include <emscripten.h>

#include "engine/platform/AtomicFile.h"

// The browser has no threads for us: the writes happen on the main thread when the frame ends
// (poll) or when everything is asked for (drain), and each batch is then copied from the
// module's file system to the browser's persistent storage (IndexedDB). A copy asked for while
// one runs is done once more after it, so the stored state is never older than the last write.
EM_JS(void, halvo_persist_files, (), {
    if (typeof IDBFS === 'undefined' || typeof FS === 'undefined')
        return;
    var state = Module.halvoPersist || (Module.halvoPersist = {running : false, again : false});
    if (state.running) {
        state.again = true;
        return;
    }
    var run = function() {
        state.running = true;
        state.again = false;
        FS.syncfs(false, function(err) {
            state.running = false;
            if (err)
                console.warn('halvo: the saved files could not be stored in the browser: ' + err);
            if (Module.onHalvoPersisted)
                Module.onHalvoPersisted(!err);
            if (state.again)
                run();
        });
    };
    run();
});

namespace engine {

BackgroundWriter::BackgroundWriter() = default;

BackgroundWriter::~BackgroundWriter() {
    run();
}

std::uint64_t BackgroundWriter::submit(const std::filesystem::path& file, std::string content) {
    std::uint64_t ticket = ++nextTicket_;
    pending_[file] = Pending{std::move(content), nullptr, ticket};
    return ticket;
}

std::uint64_t BackgroundWriter::submit(const std::filesystem::path& file,
                                       std::function<std::string()> produce) {
    std::uint64_t ticket = ++nextTicket_;
    pending_[file] = Pending{{}, std::move(produce), ticket};
    return ticket;
}

// Writes everything pending, newest content per file, then stores the batch.
void BackgroundWriter::run() {
    if (pending_.empty())
        return;
    while (!pending_.empty()) {
        auto node = pending_.extract(pending_.begin());
        Pending& job = node.mapped();
        AtomicFile::Result result;
        try {
            if (job.produce)
                job.content = job.produce();
            result = AtomicFile::write(node.key(), job.content);
        } catch (const std::exception& e) {
            result = {false, std::string("the content could not be made: ") + e.what()};
        }
        Outcome outcome{node.key(), job.ticket, result.ok, result.error};
        if (writtenHook_)
            writtenHook_(outcome);
        if (result.ok)
            ++writesDone_;
        outcomes_.push_back(std::move(outcome));
    }
    halvo_persist_files();
}

void BackgroundWriter::drain() {
    run();
    deliver();
}

void BackgroundWriter::poll() {
    run();
    deliver();
}

void BackgroundWriter::deliver() {
    std::vector<Outcome> ready;
    ready.swap(outcomes_);
    if (!completion_)
        return;
    for (const Outcome& o : ready)
        completion_(o);
}

std::uint64_t BackgroundWriter::writesDone() const {
    return writesDone_;
}

}  // namespace engine
