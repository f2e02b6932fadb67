#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

/// Writes whole files on one thread of its own, so that a frame never waits for the disk.
/// Each write is crash-safe (AtomicFile: temporary file, fsync, rename, fsync of the folder).
/// A file submitted again before its previous content was written is written once, with the
/// newest content: the thread always writes what was submitted last. Results come back on the
/// main thread through poll(). The destructor writes everything still pending.
class BackgroundWriter {
public:
    /// What became of one write, handed to the completion callback by poll().
    struct Outcome {
        std::filesystem::path file;
        std::uint64_t ticket = 0;  ///< the submit() that this write carried (its newest)
        bool ok = false;
        std::string error;  ///< why it failed, or a warning when ok
    };
    using Completion = std::function<void(const Outcome&)>;

    BackgroundWriter();
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    /// Queues `content` for `file`, replacing content queued earlier for it and not yet being
    /// written. Returns a ticket that grows with every submit. Any thread.
    std::uint64_t submit(const std::filesystem::path& file, std::string content);
    /// As above, with the content made on the writer thread by `produce` (which must own what
    /// it reads): the frame only pays for what it hands over.
    std::uint64_t submit(const std::filesystem::path& file, std::function<std::string()> produce);

    /// Blocks until every submitted content is on disk (or failed). Main thread.
    void drain();

    /// Hands the outcomes gathered since the last poll to the completion callback. Main thread.
    void poll();
    /// Receives every outcome, on the main thread, from poll() or drain().
    void setCompletion(Completion completion) { completion_ = std::move(completion); }

    /// Called on the writer thread right after each write has finished, before poll() sees it
    /// (a crash test reports completed writes from here). Set before the first submit.
    void setWrittenHook(std::function<void(const Outcome&)> hook) {
        writtenHook_ = std::move(hook);
    }

    /// Number of files written since creation (successful writes only). Any thread.
    std::uint64_t writesDone() const;

private:
    struct Pending {
        std::string content;
        std::function<std::string()> produce;  // when set, it makes the content
        std::uint64_t ticket = 0;
    };
    void run();
    // Makes the job's content if it has a maker, writes it over `file` and tells the written
    // hook; no lock held.
    Outcome write(const std::filesystem::path& file, Pending& job);
    void deliver();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::map<std::filesystem::path, Pending> pending_;
    std::vector<Outcome> outcomes_;
    std::uint64_t nextTicket_ = 0;
    std::uint64_t writesDone_ = 0;
    bool busy_ = false;
    bool stopping_ = false;
    Completion completion_;
    std::function<void(const Outcome&)> writtenHook_;
    std::thread thread_;
};

}  // namespace engine
