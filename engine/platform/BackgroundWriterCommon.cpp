// What the threaded writer (BackgroundWriter.cpp) and the browser's (BackgroundWriterBrowser.cpp)
// share: one job written, and the outcomes handed on. The browser's writer runs on the main
// thread only, where the lock costs nothing and guards nothing.

#include <exception>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/BackgroundWriter.h"

namespace engine {

BackgroundWriter::Outcome BackgroundWriter::write(const std::filesystem::path& file, Pending& job) {
    AtomicFile::Result result;
    try {
        if (job.produce)
            job.content = job.produce();
        result = AtomicFile::write(file, job.content);
    } catch (const std::exception& e) {
        result = {false, std::string("the content could not be made: ") + e.what()};
    }
    Outcome outcome{file, job.ticket, result.ok, result.error};
    if (writtenHook_)
        writtenHook_(outcome);
    return outcome;
}

void BackgroundWriter::deliver() {
    std::vector<Outcome> ready;
    {
        std::lock_guard lock(mutex_);
        ready.swap(outcomes_);
    }
    if (!completion_)
        return;
    for (const Outcome& o : ready)
        completion_(o);
}

std::uint64_t BackgroundWriter::writesDone() const {
    std::lock_guard lock(mutex_);
    return writesDone_;
}

}  // namespace engine
