/*
 * Checks the queue of messages meant for the player: posting writes a line to an optional echo
 * stream and also stores the notice, and taking hands the stored notices over in posting order.
 */
#include "engine/platform/PlayerNotices.h"

#include <gtest/gtest.h>

#include <sstream>

using engine::PlayerNotice;
using engine::PlayerNotices;

TEST(PlayerNotices, AreEchoedAtOnceAndWaitForAScreenOldestFirst) {
    std::ostringstream echo;
    PlayerNotices notices(&echo);
    notices.post(PlayerNotice::Kind::FileKeptAside, "kept a");
    notices.post(PlayerNotice::Kind::WriteFailed, "write failed");
    EXPECT_EQ(echo.str(), "halvo: kept a\nhalvo: write failed\n");
    EXPECT_EQ(notices.pending(), 2u);
    // Taking empties the queue, so each notice is handed out once: pending drops from 2 to 0 and a
    // second take is empty. The echo is independent of this and was already complete before.
    auto taken = notices.take();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].kind, PlayerNotice::Kind::FileKeptAside);
    EXPECT_EQ(taken[1].text, "write failed");
    EXPECT_EQ(notices.pending(), 0u);
    EXPECT_TRUE(notices.take().empty());
    PlayerNotices silent;  // no echo: only the queue
    silent.post(PlayerNotice::Kind::StorageLocked, "locked");
    EXPECT_EQ(silent.pending(), 1u);
}
