/*
 * Checks how statistics are turned into a save record, written as JSON and applied back. Two live
 * statistics, a cumulative one with id 1 and a maximum with id 2, are fed 3 and 8 before each
 * test. Building and loading a record go through static functions that reach both statistics by
 * way of the shared registry, so nothing is passed in. A record can be built only once the probe
 * reports that loading has happened.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "game/progression/TrackableFloatCumulative.h"
#include "game/progression/TrackableFloatMax.h"
#include "tests/support/SaveProbe.h"

using namespace Halvo;

namespace {

class TrackableFloatSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The flag is static: left true by another test, it would make the two inputs below do
        // nothing.
        TrackableFloat::ignoreMode = false;
        saves.loaded = true;
        a.Add(3);
        b.Input(8);
    }

    SaveProbe saves;
    TrackableFloatCumulative a{1, "a"};
    TrackableFloatMax b{2, "b"};
};

}  // namespace

TEST_F(TrackableFloatSaveTest, GetSaveRefusesBeforeTheFirstLoad) {
    saves.loaded = false;
    try {
        TrackableFloat::getSave();
        FAIL() << "a save record was built before any load";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Trying to save a persistent object not loaded");
    }
}

TEST_F(TrackableFloatSaveTest, SaveListsEveryStatisticInRegistryOrderAsJson) {
    // Day and overall now differ, 1 against 3, so a record that swapped them would not match.
    a.Today(1);
    const nlohmann::json j = TrackableFloat::getSave();
    EXPECT_EQ(j, nlohmann::json::parse(R"({"objectList":[{"id":1,"today":1.0,"overall":3.0},
                                                          {"id":2,"today":8.0,"overall":8.0}]})"));
}

TEST_F(TrackableFloatSaveTest, LoadSameUserAppliesKnownIdsAndSkipsUnknownOnes) {
    const auto save = nlohmann::json::parse(R"({"objectList":[{"id":2,"today":4,"overall":50},
                                                               {"id":999,"today":1,"overall":1}]})")
                          .get<TrackableFloat::Save>();
    int notified = 0;
    // Attached after SetUp has fed its inputs, so a call could come only from Load, which changes
    // b silently.
    b.OnChange.add([&] { ++notified; });
    TrackableFloat::Load(save, true);
    EXPECT_FLOAT_EQ(b.Today(), 4);
    EXPECT_FLOAT_EQ(b.Overall(), 50);
    EXPECT_FLOAT_EQ(b.CurrentGame(), 8);  // not part of the save
    EXPECT_FLOAT_EQ(a.Overall(), 3);      // not listed: kept
    EXPECT_FLOAT_EQ(a.LastValue(), 3);
    EXPECT_EQ(notified, 0);
}

TEST_F(TrackableFloatSaveTest, LoadOtherUserResetsTheGameValuesFirst) {
    TrackableFloat::Save save;
    save.objectList.push_back({1, 2, 20});
    TrackableFloat::Load(save, false);
    EXPECT_FLOAT_EQ(a.Overall(), 20);
    EXPECT_FLOAT_EQ(a.Today(), 2);
    // Was 3 after SetUp. The record holds no last value, so 0 can come only from the game reset.
    EXPECT_FLOAT_EQ(a.LastValue(), 0);
    EXPECT_FLOAT_EQ(b.CurrentGame(), 0);
    EXPECT_FLOAT_EQ(b.Overall(), 8);  // Reset leaves day and overall to the save
}

TEST_F(TrackableFloatSaveTest, RoundTripThroughJsonText) {
    const std::string text = nlohmann::json(TrackableFloat::getSave()).dump();
    // Cleared after the text was taken, so the 3 and 8 below must come from the text.
    a.Overall(0);
    b.Overall(0);
    TrackableFloat::Load(nlohmann::json::parse(text).get<TrackableFloat::Save>());
    EXPECT_FLOAT_EQ(a.Overall(), 3);
    EXPECT_FLOAT_EQ(b.Overall(), 8);
}

TEST_F(TrackableFloatSaveTest, MissingMembersReadAsEmptyOrZero) {
    EXPECT_TRUE(nlohmann::json::object().get<TrackableFloat::Save>().objectList.empty());
    const auto item = nlohmann::json::parse(R"({"id":2})").get<TrackableFloat::thisSavable>();
    EXPECT_EQ(item.id, 2);
    EXPECT_FLOAT_EQ(item.overall, 0);
}
