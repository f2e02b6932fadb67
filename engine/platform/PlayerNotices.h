#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace engine {

/// One thing the player must be told about their data: not a log line for developers, but a
/// sentence for the person playing, shown in every build.
struct PlayerNotice {
    enum class Kind {
        FileKeptAside,  ///< an unreadable file was kept under another name
        StorageLocked,  ///< nothing will be written to the data folder this run
        WriteFailed,    ///< a write of the player's data failed; the old content is kept
    };
    Kind kind = Kind::FileKeptAside;
    std::string text;  ///< one sentence, names files but never their content
};

/// The queue of notices for the player. Each notice is written to the echo stream (standard
/// error for the game) the moment it is posted, so a headless run shows it too, and stays
/// queued until a screen takes it to show it. The game's front-ends register the queue as the
/// engine's service (`engine.service<engine::PlayerNotices>()`), where screens find it. Main
/// thread only.
class PlayerNotices {
public:
    /// `echo` receives every notice as one line "halvo: TEXT"; null writes nothing. The
    /// stream must outlive the queue.
    explicit PlayerNotices(std::ostream* echo = nullptr) : echo_(echo) {}

    /// Queues a notice and echoes it.
    void post(PlayerNotice::Kind kind, std::string text);

    /// The notices not taken yet, oldest first; the queue is empty afterwards.
    std::vector<PlayerNotice> take();

    /// How many notices wait to be taken.
    std::size_t pending() const { return queue_.size(); }

private:
    std::ostream* echo_;
    std::vector<PlayerNotice> queue_;
};

}  // namespace engine
