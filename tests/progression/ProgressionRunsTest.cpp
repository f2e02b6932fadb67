#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <sstream>

#include "app/runner/App.h"
#include "tests/platform/TempFolder.h"

namespace {

// Ties a series of runs to one data folder. It stores only the path, so the TempFolder behind it
// must live as long as the runs do.
struct Game {
    std::filesystem::path data;

    // Puts the headless and data folder options before the given ones and checks the exit code,
    // showing the error stream if it differs. Returns the standard output.
    std::string run(std::vector<std::string> args, int expected = 0) const {
        std::vector<std::string> all = {"--headless", "--data-dir", data.string()};
        all.insert(all.end(), args.begin(), args.end());
        std::ostringstream o, e;
        EXPECT_EQ(halvo::app::runApp(all, o, e), expected) << e.str();
        return o.str();
    }
    nlohmann::json json(std::vector<std::string> args) const {
        // With exceptions switched off, output that is not JSON becomes a discarded value instead
        // of a throw, and the checks in the test then fail on it.
        return nlohmann::json::parse(run(std::move(args)), nullptr, false);
    }
    void import(const nlohmann::json& doc) const {
        const auto file = data / "import.json";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the application opens it.
        std::ofstream(file) << doc.dump();
        run({"--import-save", file.string()});
    }
};

// Returns a reference into the list, so a write through it edits the document that is imported
// later. A missing pair throws, which fails the test instead of adding an empty entry.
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
    // Uses a second, empty folder, so equal results cannot come from a draw stored by the first
    // run.
    const auto again = Game{b.path()}.json({"--list", "daily", "--day", "3645"});
    const auto next = Game{a.path()}.json({"--list", "daily", "--day", "3646"});
    ASSERT_TRUE(first.is_object());
    EXPECT_EQ(first["objectives"].size(), 3u);
    EXPECT_EQ(first, again);
    // Compares only the objectives; a difference elsewhere in the listing would not prove a new
    // draw.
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
    // The built-in player drags the board, as the seed's match was found with.
    auto& settings = doc["GameSettings"];
    for (std::size_t i = 0; i < settings["BoolsKeys"].size(); ++i) {
        if (settings["BoolsKeys"][i] == "SimplifiedGameplay")
            settings["BoolsValues"][i] = false;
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
    // The baseline is taken before anything is owned; the last check compares against it again.
    const auto plain = game.json({"--mode", "BasicSA", "--dump-params"});
    nlohmann::json doc = game.json({"--export-save", "-"});
    doc["XpManager"]["xp"] = 3.5;
    // A reference into doc, so switching the flag further down changes the same document before
    // its second import.
    nlohmann::json& combo = entry(doc["Reward"]["objectList"], 101, 1);
    combo["bought"] = true;
    combo["active"] = true;
    game.import(doc);
    const auto withReward = game.json({"--mode", "BasicSA", "--dump-params"});
    EXPECT_NE(withReward, plain) << "the owned, active reward adjusts the record";
    EXPECT_TRUE(entry(game.json({"--list", "rewards"})["rewards"], 101, 1)["active"].get<bool>());

    // The reward stays owned and only the active flag changes, so a return to the baseline shows
    // that ownership alone has no effect on the parameters.
    combo["active"] = false;
    game.import(doc);
    EXPECT_EQ(game.json({"--mode", "BasicSA", "--dump-params"}), plain);
}

TEST(ProgressionRuns, PlayingCompletesTheDaysObjectiveAndPaysItsStars) {
    using namespace std::chrono;
    // Whole days since 1 January 2016 in UTC: both the cast to hours and the division by 24 round
    // down, so 49.5 hours give 49 and then day 2.
    const int today = static_cast<int>(
        duration_cast<hours>(system_clock::now() - sys_days{year{2016} / 1 / 1}).count() / 24);
    TempFolder tmp;
    const Game game{tmp.path()};
    const nlohmann::json draw = game.json({"--list", "daily", "--day", std::to_string(today)});
    const nlohmann::json& cumulative = draw["objectives"][0];
    ASSERT_EQ(cumulative["type"], "Cumulative");
    const nlohmann::json& trigger = cumulative["triggers"][0];
    // The edit below raises the statistic's value for today, which only helps if the trigger
    // watches that value.
    ASSERT_EQ(trigger["value"], "today");

    // A player at level 3 whose day is already known, one step short of the day's total.
    nlohmann::json doc = game.json({"--export-save", "-"});
    doc["XpManager"]["xp"] = 3.5;
    doc["DayManager"] = {{"CurrentDay", today}, {"CurrentConsecutiveDayCount", 1}};
    doc["DailyObjective"] = {{"globalCompleted", false}, {"objectList", nlohmann::json::array()}};
    for (const auto& o : draw["objectives"]) {
        doc["DailyObjective"]["objectList"].push_back(
            {{"index", o["index"]},
             {"completed", false},
             {"type", o["type"] == "Cumulative" ? 0 : 1}});
    }
    for (auto& stat : doc["TrackableInt"]["objectList"]) {
        if (stat["id"] == trigger["statistic"])
            stat["today"] = trigger["target"].get<float>() - 1;
    }
    game.import(doc);
    const int before = game.json({"--export-save", "-"})["IapMoney"]["Value"];
    // The match itself costs its price; the objective pays on top of what is left.
    int price = -1;
    for (const auto& m : game.json({"--list", "modes"})) {
        if (m["gameMode"] == "StormSA")
            price = m["costToPlay"].get<int>();
    }
    ASSERT_GE(price, 0);
    game.run({"--mode", "StormSA", "--autoplay", "--seed", "3"});

    const nlohmann::json saved = game.json({"--export-save", "-"});
    const nlohmann::json listed = game.json({"--list", "daily", "--day", std::to_string(today)});
    EXPECT_TRUE(listed["objectives"][0]["completed"].get<bool>()) << cumulative["description"];
    EXPECT_TRUE(saved["DailyObjective"]["objectList"][0]["completed"].get<bool>());
    // A lower bound, because the match may bring in other stars. With 50 before, a price of 5 and
    // a reward of 10, at least 55 must remain.
    EXPECT_GE(saved["IapMoney"]["Value"].get<int>(), before - price + cumulative["pays"].get<int>())
        << "the objective paid its stars";
}
