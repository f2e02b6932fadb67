/*
 * Checks the countdown and the row of hearts of the match display on bare UI objects, with no
 * match loaded. The fixture builds a text, a ring and three hearts in its own engine. The tests
 * then send a table of cases through one show call and read back text, fill, colour and active
 * state. A table's cases share one display, so a show call also has to undo what the case before
 * it left.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/match/MatchHud.h"

namespace {

class MatchHudParts : public testing::Test {
protected:
    void SetUp() override {
        hud.countdown = e.createObject("clock")->addComponent<engine::UiText>("", 26);
        hud.countdownRing = e.createObject("ring")->addComponent<engine::UiImage>();
        for (int i = 0; i < 3; ++i)
            hud.hearts.push_back(e.createObject("heart")->addComponent<engine::UiImage>());
    }
    engine::Engine e;
    Halvo::MatchHud hud;
};

}  // namespace

TEST_F(MatchHudParts, TheCountdownShowsWholeSecondsLeftAndTheRingTheShareLeft) {
    // Seconds round up: 59.2 reads 1:00 and 0.2 reads 0:01, so 0:00 appears at zero or below. The
    // ring's share stays within 0 and 1 (725 of 600 is full), and a total of 0 leaves it empty.
    struct Case {
        float left, total;
        const char* text;
        float ring;
    } cases[] = {
        {90, 90, "1:30", 1},
        {59.2f, 90, "1:00", 59.2f / 90},
        {0.2f, 90, "0:01", 0.2f / 90},
        {0, 90, "0:00", 0},
        {-3, 90, "0:00", 0},
        {725, 600, "12:05", 1},
        {10, 0, "0:10", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + " of " + std::to_string(c.total));
        hud.showCountdown(c.left, c.total);
        EXPECT_EQ(hud.countdown->text, c.text);
        EXPECT_FLOAT_EQ(hud.countdownRing->fillAmount, c.ring);
    }
}

TEST_F(MatchHudParts, LivesLightTheFirstHeartsAndHideThoseBeyondTheTotal) {
    // A total of -1 shows the three hearts again, right after a total of 0 has hidden them.
    struct Case {
        int lives, total;
        int shown, lit;
    } cases[] = {{2, 2, 2, 2}, {1, 2, 2, 1}, {0, 3, 3, 0}, {3, 0, 0, 0}, {1, -1, 3, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lives) + " of " + std::to_string(c.total));
        hud.showLives(c.lives, c.total);
        int shown = 0, lit = 0;
        for (engine::UiImage* h : hud.hearts) {
            // A hidden heart is skipped before its colour is read, so it cannot count as lit.
            if (!h->gameObject().activeSelf())
                continue;
            ++shown;
            lit += h->color == engine::Palette::danger() ? 1 : 0;
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(lit, c.lit);
    }
}
