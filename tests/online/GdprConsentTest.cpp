/*
 * Checks that the consent notice returns at each start of the game until it is acknowledged, then
 * stays away. The starts share one in-memory preferences object, which outlives their engines and
 * so carries the answer over.
 */
#include "game/online/GdprConsentOnStart.h"

#include <gtest/gtest.h>

#include "engine/platform/MemoryPreferences.h"
#include "tests/support/OnlineUi.h"

using namespace Halvo;

namespace {

// One start of the game on the device whose preferences are `prefs`.
struct Start {
    explicit Start(engine::MemoryPreferences& prefs) {
        e.setService<engine::Preferences>(&prefs);
        BuildGdprConsent(e, nullptr);
        e.tick(1.0f / 60);
    }
    engine::Engine e;
};

TEST(GdprConsent, ShownUntilAcknowledgedThenNeverAgain) {
    engine::MemoryPreferences prefs;
    {
        Start first(prefs);
        EXPECT_TRUE(shown(first.e, "GdprNotice"));
    }
    {
        Start second(prefs);  // not acknowledged: shown again
        ASSERT_TRUE(click(second.e, "GdprConsentOk"));
        EXPECT_EQ(prefs.getInt(GdprConsentOnStart::kPreference), 1);
        EXPECT_EQ(prefs.flushCount(), 1);
        second.e.tick(1.0f / 60);
        EXPECT_FALSE(shown(second.e, "GdprNotice"));
    }
    Start third(prefs);
    EXPECT_FALSE(shown(third.e, "GdprNotice"));
    // The canvas itself must be missing, which a notice that was merely hidden would not satisfy.
    EXPECT_EQ(third.e.find("GdprCanvas"), nullptr);
}

}  // namespace
