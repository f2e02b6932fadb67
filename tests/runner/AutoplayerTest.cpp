/*
 * Polls the built-in player at sixty frames a second on a 540 by 960 screen and examines the touch
 * events it adds to a list. One test follows the order and place of the touches, the other
 * compares whole sequences by seed.
 */
#include "app/runner/Autoplayer.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::InputEvent;
using halvo::app::Autoplayer;

namespace {

std::vector<InputEvent> play(std::uint32_t seed, int frames) {
    Autoplayer player(seed, {540, 960});
    std::vector<InputEvent> events;
    for (int i = 1; i <= frames; ++i)
        player.poll(i / 60.0, events);
    return events;
}

// Positions are compared exactly, as equal seeds must give identical values.
bool same(const std::vector<InputEvent>& a, const std::vector<InputEvent>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].type != b[i].type || a[i].position.x != b[i].position.x ||
            a[i].position.y != b[i].position.y)
            return false;
    }
    return true;
}

}  // namespace

TEST(Autoplayer, PressesDragsAroundTheCentreAndReleases) {
    const auto events = play(3, 600);
    // held is 1 between a press and its release, which catches nested presses and stray moves.
    int downs = 0, ups = 0, held = 0;
    for (const InputEvent& e : events) {
        if (e.type == InputEvent::Type::TouchDown) {
            EXPECT_EQ(held, 0);
            ++downs;
            held = 1;
        } else if (e.type == InputEvent::Type::TouchUp) {
            EXPECT_EQ(held, 1);
            ++ups;
            held = 0;
        } else {
            EXPECT_EQ(e.type, InputEvent::Type::TouchMove);
            EXPECT_EQ(held, 1);
        }
        const float dx = e.position.x - 270, dy = e.position.y - 480;
        // The finger stays on a circle of 0.3 × 540 = 162 pixels round the centre (270, 480).
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 0.3f * 540, 0.5f);
    }
    EXPECT_GE(downs, 3);  // ten seconds hold several presses
    // The last press may still be held when the frames run out.
    EXPECT_GE(ups, downs - 1);
}

TEST(Autoplayer, SeedDecidesTheWholeSequence) {
    EXPECT_TRUE(same(play(11, 900), play(11, 900)));
    EXPECT_FALSE(same(play(11, 900), play(12, 900)));
}
