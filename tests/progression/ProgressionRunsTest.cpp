#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "app/runner/App.h"
#include "tests/platform/TempFolder.h"

namespace {

struct Game {
    std::filesystem::path data;

    std::string run(std::vector<std::string> args, int expected = 0) const {
        std::vector<std::string> all = {"--headless", "--data-dir", data.string()};
        all.insert(all.end(), args.begin(), args.end());
        std::ostringstream o, e;
        EXPECT_EQ(halvo::app::runApp(all, o, e), expected) << e.str();
        return o.str();
    }
    nlohmann::json json(std::vector<std::string> args) const {
        return nlohmann::json::parse(run(std::move(args)), nullptr, false);
    }
    void import(const nlohmann::json& doc) const {
        const auto file = data / "import.json";
        std::ofstream(file) << doc.dump();
        run({"--import-save", file.string()});
    }
};

nlohmann::json& entry(nlohmann::json& list, int id, int rank) {
    for (auto& e : list) {
        if (e["id"] == id && e["rank"] == rank)
            return e;
    }
    throw std::runtime_error("no such entry");
}

}  // namespace

TEST(ProgressionRuns, TheDailyDrawIsTheSameForADayAndChangesWithTheDay) {
    TempFolder a, b;
    const auto first = Game{a.path()}.json({"--list", "daily", "--day", "3645"});
    const auto again = Game{b.path()}.json({"--list", "daily", "--day", "3645"});
    const auto next = Game{a.path()}.json({"--list", "daily", "--day", "3646"});
    ASSERT_TRUE(first.is_object());
    EXPECT_EQ(first["objectives"].size(), 3u);
    EXPECT_EQ(first, again);
    EXPECT_NE(first["objectives"], next["objectives"]);
}

TEST(ProgressionRuns, PlayingCompletesAnAchievementAndTheSaveAndTheListAgree) {
    TempFolder tmp;
    const Game game{tmp.path()};
    nlohmann::json doc = game.json({"--export-save", "-"});
    doc["XpManager"]["xp"] = 3.5;  // statistics count from level 3
    for (auto& stat : doc["TrackableInt"]["objectList"]) {
        if (stat["id"] == 4)  // play time: a second short of ten minutes
            stat["overall"] = 599.0;
    }
    game.import(doc);
    game.run({"--mode", "BasicSA", "--autoplay", "--seed", "2"});

    nlohmann::json saved = game.json({"--export-save", "-"});
    nlohmann::json listed = game.json({"--list", "achievements"});
    EXPECT_TRUE(entry(saved["Achievement"]["objectList"], 4, 1)["unlocked"].get<bool>());
    EXPECT_TRUE(entry(listed["achievements"], 4, 1)["unlocked"].get<bool>());
    EXPECT_FALSE(entry(listed["achievements"], 4, 2)["unlocked"].get<bool>());
    EXPECT_EQ(listed["quantityCurrent"], 1);
}

TEST(ProgressionRuns, AnActiveRewardChangesTheMatchParametersUntilItIsSwitchedOff) {
    TempFolder tmp;
    const Game game{tmp.path()};
    const auto plain = game.json({"--mode", "BasicSA", "--dump-params"});
    nlohmann::json doc = game.json({"--export-save", "-"});
    doc["XpManager"]["xp"] = 3.5;
    nlohmann::json& combo = entry(doc["Reward"]["objectList"], 101, 1);
    combo["bought"] = true;
    combo["active"] = true;
    game.import(doc);
    const auto withReward = game.json({"--mode", "BasicSA", "--dump-params"});
    EXPECT_NE(withReward, plain) << "the owned, active reward adjusts the record";
    EXPECT_TRUE(entry(game.json({"--list", "rewards"})["rewards"], 101, 1)["active"].get<bool>());

    combo["active"] = false;
    game.import(doc);
    EXPECT_EQ(game.json({"--mode", "BasicSA", "--dump-params"}), plain);
}
