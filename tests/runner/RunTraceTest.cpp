/*
 * Feeds events by hand into the run trace and checks its two products: lines of JSON and running
 * counters. Events enter through the service the trace hands out, and the engine's ticks supply
 * the frame number and time written in front. The counters work without a stream too.
 */
#include "app/runner/RunTrace.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/scene/Engine.h"

using halvo::app::RunTrace;
using nlohmann::ordered_json;

namespace {

class RunTraceTest : public ::testing::Test {
protected:
    void emit(const std::string& kind, const ordered_json& fields) {
        trace.service().emit(kind, fields);
    }

    engine::Engine engine;
    // Declared before the trace, which is given its address, so it is built first and destroyed
    // last.
    std::ostringstream lines;
    RunTrace trace{engine, &lines};
};

}  // namespace

TEST_F(RunTraceTest, EachEventIsOneLineStartingWithFrameAndTime) {
    // 0.5 and 0.25 add up exactly in binary, so the time prints as 0.75. The ordered JSON type
    // keeps the fields in the order given.
    engine.tick(0.5f);
    engine.tick(0.25f);
    emit("spawn", {{"id", 4}, {"color", 2}, {"value", 3}});
    emit("slowmo", {{"on", true}});
    EXPECT_EQ(lines.str(),
              "{\"f\":2,\"t\":0.75,\"kind\":\"spawn\",\"id\":4,\"color\":2,\"value\":3}\n"
              "{\"f\":2,\"t\":0.75,\"kind\":\"slowmo\",\"on\":true}\n");
}

TEST_F(RunTraceTest, CountsSpawnsRemovalsLostLivesTempoAndTheEnd) {
    // The starting 3 is what the first life event is measured against: 3 to 2 loses one, 2 to 3
    // none, 3 to 1 two, which makes 3 lost and 1 left.
    trace.setLivesAtStart(3);
    emit("spawn", {{"id", 1}});
    emit("spawn", {{"id", 2}});
    emit("remove", {{"color", 1}, {"total", 12}});
    emit("bpm", {{"bpm", 30}});
    emit("life", {{"lives", 2}});
    emit("bpm", {{"bpm", 42}});
    emit("bpm", {{"bpm", 36}});
    emit("life", {{"lives", 3}});  // a life given back is not a life lost
    emit("life", {{"lives", 1}});
    emit("end", {{"success", false}, {"score", 57}});
    emit("end", {{"success", true}, {"score", 99}});  // only the first end counts
    const auto& c = trace.counters();
    EXPECT_EQ(c.spawned, 2);
    EXPECT_EQ(c.groupsRemoved, 1);
    EXPECT_EQ(c.livesLost, 3);
    EXPECT_EQ(c.maxBpm, 42);
    EXPECT_EQ(c.lives, 1);
    // An optional equals false only if it holds a value, so this also shows that an end was
    // recorded.
    EXPECT_EQ(c.success, false);
    EXPECT_EQ(c.endScore, 57);
    EXPECT_TRUE(trace.endTime().has_value());
}

TEST(RunTraceCountOnly, WithoutAStreamItStillCounts) {
    engine::Engine engine;
    RunTrace trace(engine, nullptr);
    trace.service().emit("spawn", {});
    EXPECT_EQ(trace.counters().spawned, 1);
    // With no end event the outcome stays unset, which is different from a failure.
    EXPECT_EQ(trace.counters().success, std::nullopt);
}
