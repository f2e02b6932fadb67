/*
 * Fills one game-over line from three statistics in turn and compares both texts, so the cases
 * after the first also show that old text is replaced.
 */
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/ui/UiText.h"
#include "game/progression/TrackableFloatCumulative.h"
#include "game/progression/TrackableFloatMax.h"
#include "game/shell/GameOverStatLine.h"

TEST(GameOverStatLine, ALineShowsTheDescriptionAndWhatThisGameGave) {
    engine::Engine e;
    engine::GameObject* o = e.createObject("line");
    auto* line = o->addComponent<Halvo::GameOverStatLine>();
    line->label = e.createObject("label", o)->addComponent<engine::UiText>();
    line->value = e.createObject("value", o)->addComponent<engine::UiText>();

    Halvo::TrackableFloatCumulative time(901, "Time played");
    time.isTime = true;
    Halvo::TrackableFloatCumulative chains(902, "Chains");
    Halvo::TrackableFloatMax speed(903, "Highest tempo");
    struct Case {
        Halvo::TrackableFloat* stat;
        float currentGame;
        const char* label;
        const char* value;
    } cases[] = {
        {&time, 90.7f, "Time played", "+1m30s"},
        {&chains, 12, "Chains", "+12"},
        {&speed, 3.5f, "Highest tempo", "3.5"},
        {&speed, 0, "Highest tempo", "0"},
    };
    // Sets the value of this game, then fills the line. Cumulative statistics get a plus sign and
    // the maximum does not; 90.7 s is 1 x 60 + 30 with the fraction dropped, giving +1m30s.
    for (const auto& c : cases) {
        c.stat->CurrentGame(c.currentGame);
        line->Fill(*c.stat);
        EXPECT_EQ(line->label->text, c.label);
        EXPECT_EQ(line->value->text, c.value);
    }
}
