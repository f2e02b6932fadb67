/*
 * Floods the recording services' call log with 20,000 sound effects and one analytics event, then
 * checks that its size stays bounded and that the newest lines survive.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/services/GameServices.h"

using Halvo::GameServices;
using Halvo::ServiceCallLog;

TEST(ServiceCallLog, ALongSessionKeepsTheLatestCallsWithoutGrowingForever) {
    GameServices services = GameServices::Recording();
    // Many matches' worth of sounds: far more than the log keeps.
    for (int i = 0; i < 20000; ++i)
        services.audio->playEffect("Pop" + std::to_string(i));
    services.analytics->Send("gameOver_02", {});
    const ServiceCallLog& log = *services.log;
    // Any size from kKept to twice kKept passes, so the test does not fix the moment at which old
    // lines are dropped.
    EXPECT_LE(log.lines.size(), 2 * ServiceCallLog::kKept);
    EXPECT_GE(log.lines.size(), ServiceCallLog::kKept);
    EXPECT_TRUE(log.contains("analytics gameOver_02"));
    EXPECT_TRUE(log.contains("effect Pop19999"));
    EXPECT_FALSE(log.contains("effect Pop0")) << "the oldest calls are the ones let go";
    EXPECT_EQ(log.lines.back(), "analytics gameOver_02");
}
