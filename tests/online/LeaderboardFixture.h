#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Resources.h"
#include "engine/platform/SocialServiceDouble.h"
#include "engine/scene/Engine.h"
#include "game/online/HybridLeaderboard.h"
#include "game/services/ResourceLoader.h"
#include "tests/platform/TempFolder.h"

namespace leaderboard_test {

using Halvo::HybridLeaderboard;
using Line = HybridLeaderboard::LeaderboardLine;
using Lines = HybridLeaderboard::Lines;
using Result = HybridLeaderboard::LeagueResult;

/// An engine with a social-service double, and filler names read from a temporary assets
/// folder ("A" to "F" unless a test writes others).
class LeaderboardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        writeNames("A\nB\nC\nD\nE\nF");
        engine.setService<engine::Resources>(&resources);
        engine.setService<engine::SocialService>(&social);
        social.setPlayer("me-id", "Player");
    }

    void writeNames(const std::string& text) {
        std::ofstream(assets / "lb_filler.txt", std::ios::binary) << text;
    }

    /// Two leagues, "Low" 0-100 and "High" from 101, fillers between 10 and 300, 10 % spread,
    /// seed 7, no snapping.
    static HybridLeaderboard twoLeagues(
        HybridLeaderboard::Mode mode = HybridLeaderboard::Mode::hybrid) {
        HybridLeaderboard board = HybridLeaderboard::CreateHybridLeaderboard(mode, "board-1");
        board.SetFillerOptions(7, 10, 300, 0.1f).CreateLeagues({"Low", "High"}, 200, 10, 1);
        return board;
    }

    /// The board the leaderboard delivers for `score`, once the social service has answered
    /// (up to `polls` polls); nullopt when none came. An answer that comes later is dropped.
    std::optional<Result> ask(HybridLeaderboard& board, int score, int polls = 4) {
        auto got = std::make_shared<std::optional<Result>>();
        board.GetLeagueRanking(score, [got](const Result& r) { *got = r; });
        for (int i = 0; i < polls && !*got; ++i)
            social.poll();
        return *got;
    }

    static std::vector<int> scores(const Lines& lines) {
        std::vector<int> out;
        for (const Line& l : lines)
            out.push_back(l.score);
        return out;
    }
    static std::vector<std::string> names(const Lines& lines) {
        std::vector<std::string> out;
        for (const Line& l : lines)
            out.push_back(l.userName);
        return out;
    }
    static void expectRankedBestFirst(const Lines& lines) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].rank, static_cast<int>(i + 1));
            if (i > 0) {
                EXPECT_GE(lines[i - 1].score, lines[i].score);
            }
        }
    }

    TempFolder assets;
    engine::Resources resources{assets.path()};
    engine::Engine engine;
    engine::SocialServiceDouble social;
};

}  // namespace leaderboard_test
