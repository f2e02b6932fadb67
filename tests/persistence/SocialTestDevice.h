#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/LocalSocialService.h"

namespace social_test {

using engine::SocialBytes;
using engine::SocialStatus;

// Copies byte for byte by length, so zero bytes inside the text are kept; textOf is the exact
// reverse.
inline SocialBytes bytesOf(const std::string& text) {
    return SocialBytes(text.begin(), text.end());
}

inline std::string textOf(const SocialBytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

/// A fixed clock several devices can share; tests move it by hand.
struct TestClock {
    std::int64_t nowMs = 1'700'000'000'000;
};

/// One device of the local social service: its own data folder and a cloud folder (which
/// other devices may share). Each helper makes one call, polls once and returns what the
/// completion delivered; a completion that did not arrive is a test failure.
class SocialTestDevice {
public:
    SocialTestDevice(const std::filesystem::path& dataDir, const std::filesystem::path& cloudDir,
                     std::string account = "ada", std::shared_ptr<TestClock> clock = nullptr,
                     std::string deviceName = "device", engine::PlayerNotices* notices = nullptr)
        : clock_(clock ? std::move(clock) : std::make_shared<TestClock>()) {
        std::filesystem::create_directories(dataDir);
        engine::LocalSocialService::Options o;
        o.dataDir = dataDir;
        o.cloudDir = cloudDir;
        o.accountName = std::move(account);
        o.deviceName = std::move(deviceName);
        o.clock = [c = clock_] { return c->nowMs; };
        o.notices = notices;
        service = std::make_unique<engine::LocalSocialService>(std::move(o));
    }

    // Public so that a test can call the service directly when it wants to decide for itself when
    // to poll.
    std::unique_ptr<engine::LocalSocialService> service;

    // Moving this clock moves the time for each device that shares it.
    TestClock& clock() { return *clock_; }

    std::pair<bool, std::string> signIn() {
        // The text tells a completion that never ran from a refusal, which brings the service's
        // own error.
        std::pair<bool, std::string> got{false, "no completion"};
        service->authenticate([&](bool ok, const std::string& error) { got = {ok, error}; });
        return settle(got);
    }

    SocialStatus report(const std::string& board, std::int64_t score) {
        // Timeout marks "nothing delivered" here and in the helpers below, so a lost completion
        // can never be returned as Success.
        SocialStatus got = SocialStatus::Timeout;
        service->reportScore(board, score, [&](SocialStatus s) { got = s; });
        return settle(got);
    }

    std::pair<SocialStatus, engine::ScorePage> scores(const std::string& board,
                                                      const engine::ScoreQuery& query = {}) {
        std::pair<SocialStatus, engine::ScorePage> got{SocialStatus::Timeout, {}};
        service->loadScores(board, query, [&](SocialStatus s, const engine::ScorePage& p) {
            // Copies the page, because the completion is handed only a reference while the result
            // must outlive the poll.
            got = {s, p};
        });
        return settle(got);
    }

    std::pair<SocialStatus, std::vector<engine::UserProfile>> names(
        const std::vector<std::string>& ids) {
        std::pair<SocialStatus, std::vector<engine::UserProfile>> got{SocialStatus::Timeout, {}};
        service->loadUserNames(ids, [&](SocialStatus s, const std::vector<engine::UserProfile>& p) {
            got = {s, p};
        });
        return settle(got);
    }

    SocialStatus progress(const std::string& id, double percent) {
        SocialStatus got = SocialStatus::Timeout;
        service->reportProgress(id, percent, [&](SocialStatus s) { got = s; });
        return settle(got);
    }

    SocialStatus increment(const std::string& id, int steps) {
        SocialStatus got = SocialStatus::Timeout;
        service->incrementAchievement(id, steps, [&](SocialStatus s) { got = s; });
        return settle(got);
    }

    SocialStatus unlock(const std::string& id) {
        SocialStatus got = SocialStatus::Timeout;
        service->unlockAchievement(id, [&](SocialStatus s) { got = s; });
        return settle(got);
    }

    std::pair<SocialStatus, std::vector<engine::AchievementInfo>> achievements() {
        std::pair<SocialStatus, std::vector<engine::AchievementInfo>> got{SocialStatus::Timeout,
                                                                          {}};
        service->loadAchievements(
            [&](SocialStatus s, const std::vector<engine::AchievementInfo>& l) {
                got = {s, l};
            });
        return settle(got);
    }

    // The returned handle is a copy that can be passed on to read() or commit(). Check the status
    // first: on a failure the handle is just whatever came with it.
    std::pair<SocialStatus, engine::SavedGame> open(const std::string& slot,
                                                    engine::ConflictResolver resolver = {}) {
        std::pair<SocialStatus, engine::SavedGame> got{SocialStatus::Timeout, {}};
        service->openSavedGame(slot, std::move(resolver),
                               [&](SocialStatus s, const engine::SavedGame& g) {
                                   got = {s, g};
                               });
        return settle(got);
    }

    std::pair<SocialStatus, std::string> read(const engine::SavedGame& game) {
        std::pair<SocialStatus, std::string> got{SocialStatus::Timeout, {}};
        service->readSavedGame(game, [&](SocialStatus s, const SocialBytes& b) {
            // Turned into text inside the completion, so tests compare plain strings instead of
            // byte arrays.
            got = {s, textOf(b)};
        });
        return settle(got);
    }

    // The defaults fill in the description and a played time of one second for tests that care
    // only about the content.
    std::pair<SocialStatus, engine::SavedGameMetadata> commit(const engine::SavedGame& game,
                                                              const std::string& text,
                                                              const std::string& description = "d",
                                                              std::int64_t playedMs = 1000) {
        std::pair<SocialStatus, engine::SavedGameMetadata> got{SocialStatus::Timeout, {}};
        engine::SavedGameUpdate update{description, std::chrono::milliseconds(playedMs)};
        service->commitSavedGame(game, update, bytesOf(text),
                                 [&](SocialStatus s, const engine::SavedGameMetadata& m) {
                                     got = {s, m};
                                 });
        return settle(got);
    }

    std::pair<SocialStatus, std::vector<engine::SavedGameMetadata>> list() {
        std::pair<SocialStatus, std::vector<engine::SavedGameMetadata>> got{SocialStatus::Timeout,
                                                                            {}};
        service->listSavedGames(
            [&](SocialStatus s, const std::vector<engine::SavedGameMetadata>& l) {
                got = {s, l};
            });
        return settle(got);
    }

    SocialStatus remove(const std::string& slot) {
        SocialStatus got = SocialStatus::Timeout;
        service->deleteSavedGame(slot, [&](SocialStatus s) { got = s; });
        return settle(got);
    }

    /// Opens `slot` and reads it; the status is the first one that is not Success.
    std::pair<SocialStatus, std::string> load(const std::string& slot,
                                              engine::ConflictResolver resolver = {}) {
        // Two settled calls in a row, so a load takes two polls. A failed open returns early with
        // empty text and no read is attempted.
        auto [status, game] = open(slot, std::move(resolver));
        if (status != SocialStatus::Success)
            return {status, {}};
        return read(game);
    }

    /// Opens `slot` and commits `text` to it.
    SocialStatus save(const std::string& slot, const std::string& text,
                      engine::ConflictResolver resolver = {}) {
        // Commits through the handle just opened, so the caller need not keep one between saves.
        // If the open fails, nothing is committed.
        auto [status, game] = open(slot, std::move(resolver));
        if (status != SocialStatus::Success)
            return status;
        return commit(game, text).first;
    }

private:
    // Takes the result by reference because the completion writes to that very variable during the
    // poll; a copy taken on entry would still hold the starting value when it is returned.
    template <typename T>
    T settle(T& got) {
        // Read before polling: a count of zero here means the completion was not queued, which
        // breaks the rule that answers arrive only on a poll.
        std::size_t before = service->pendingCompletions();
        EXPECT_GT(before, 0u) << "the call completed inside itself";
        service->poll();
        // The queue must be empty afterwards. The completions capture locals of the helper, so one
        // arriving later would write to a variable that no longer exists. A call made inside a
        // completion also fails this check; such chains have to use the service directly.
        EXPECT_EQ(service->pendingCompletions(), 0u) << "a completion did not arrive";
        return got;
    }

    std::shared_ptr<TestClock> clock_;
};

}  // namespace social_test
