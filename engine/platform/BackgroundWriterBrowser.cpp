#include "engine/platform/BackgroundWriter.h"

#include <emscripten.h>


// The browser has no threads for us: the writes happen on the main thread when the frame ends
// (poll) or when everything is asked for (drain). After each batch the page is told, so that
// it copies the module's file system to the browser's persistent storage (IndexedDB).
EM_JS(void, halvo_files_written, (), {
    if (Module.halvoStoreFiles)
        Module.halvoStoreFiles();
});

namespace engine {

BackgroundWriter::BackgroundWriter() = default;

BackgroundWriter::~BackgroundWriter() {
    stopping_ = true;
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

// Writes everything pending, newest content per file, then has the batch stored. A content
// maker or a hook that submits again lands in the same batch, never in a nested one.
void BackgroundWriter::run() {
    if (pending_.empty() || busy_)
        return;
    busy_ = true;
    while (!pending_.empty()) {
        auto node = pending_.extract(pending_.begin());
        Outcome outcome = write(node.key(), node.mapped());
        if (outcome.ok)
            ++writesDone_;
        outcomes_.push_back(std::move(outcome));
    }
    busy_ = false;
    halvo_files_written();
}

void BackgroundWriter::drain() {
    run();
    deliver();
}

void BackgroundWriter::poll() {
    run();
    deliver();
}

}  // namespace engine
