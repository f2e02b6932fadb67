#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Localization.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiText.h"
#include "game/progression/StatLine.h"
#include "game/progression/TrackableFloatCumulative.h"
#include "game/progression/TrackableFloatMax.h"
#include "game/ui/Terms.h"
#include "tests/support/TestLanguages.h"

namespace {

// Makes a child object under the line and returns its text component, ready to be assigned to one
// of the line's fields.
engine::UiText* textUnder(engine::Engine& e, engine::GameObject* line, const char* name) {
    return e.createObject(name, line)->addComponent<engine::UiText>();
}

}  // namespace

class StatLine : public testing::TestWithParam<std::string> {};

TEST_P(StatLine, ALineShowsTheGameTodayAndOverallWithTheLabelsOfItsKind) {
    const bool fr = GetParam() == "fr";
    engine::Engine e;
    TestLanguages languages(e, GetParam());
    engine::GameObject* o = e.createObject("line");
    auto* line = o->addComponent<Halvo::StatLine>();
    line->title = textUnder(e, o, "title");
    line->currentStat = textUnder(e, o, "current");
    line->todayStat = textUnder(e, o, "today");
    line->todayLabel = textUnder(e, o, "todayLabel");
    line->overallStat = textUnder(e, o, "overall");
    line->overalLabel = textUnder(e, o, "overallLabel");

    Halvo::TrackableFloatCumulative time(901, "Time played");
    time.isTime = true;
    Halvo::TrackableFloatCumulative chains(902, "Chains");
    Halvo::TrackableFloatMax speed(903, "Highest tempo");
    struct Case {
        Halvo::TrackableFloat* stat;
        float game, today, overall;
        const char* current;
        const char* todayText;
        const char* todayLabel;
        const char* overallLabel;
    };
    // Durations, decimals and labels in the language of the table.
    const std::vector<Case> cases =
        fr ? std::vector<Case>{
                 {&time, 90.7f, 95, 4000, "+1min 30s", "1min 35s", "Total du jour", "Total"},
                 {&chains, 3, 12.5f, 40, "+3", "12,5", "Total du jour", "Total"},
                 {&speed, 3.5f, 4, 9, "3,5", "4", "Record du jour", "Record"},
                 {&time, 0.4f, 0.4f, 4000, "+0s", "0s", "Total du jour", "Total"},
             }
           : std::vector<Case>{
                 {&time, 90.7f, 95, 4000, "+1m 30s", "1m 35s", "Total Today", "Total"},
                 {&chains, 3, 12.5f, 40, "+3", "12.5", "Total Today", "Total"},
                 {&speed, 3.5f, 4, 9, "3.5", "4", "Today's Best", "Best"},
                 {&time, 0.4f, 0.4f, 4000, "+0s", "0s", "Total Today", "Total"},
             };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        c.stat->CurrentGame(c.game);
        c.stat->Today(c.today);
        c.stat->Overall(c.overall);
        line->SetFromTrackableFloat(*c.stat);
        EXPECT_EQ(line->title->text, c.stat->description);
        EXPECT_EQ(line->currentStat->text, c.current);
        EXPECT_EQ(line->todayStat->text, c.todayText);
        EXPECT_EQ(line->todayLabel->text, c.todayLabel);
        EXPECT_EQ(line->overalLabel->text, c.overallLabel);
    }
    time.Overall(4000);
    line->SetFromTrackableFloat(time);
    EXPECT_EQ(line->overallStat->text, fr ? "1h 6min 40s" : "1h 6m 40s");
    e.setService<engine::Localization>(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Languages, StatLine, testing::Values("en", "fr"));
