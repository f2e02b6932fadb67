/*
 * Checks that the ColourBlindAid and ReducedFlashes settings survive a save and a reload, and that
 * a save without them still loads. A test calls start() to load, changes a setting, calls frame()
 * to have it written and then reads the stored document. The settings are static, so a second
 * start() has to replace what the first one left in memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/persistence/GameSettings.h"
#include "game/persistence/SavedSettings.h"
#include "tests/persistence/SaveFixture.h"

using namespace Halvo;
using persistence_test::SaveFixture;

namespace {

class AccessibilitySettingsSave : public SaveFixture {
protected:
    // The stored value of `name` in the save's settings record, or "absent".
    std::string storedSetting(const std::string& name) const {
        // Names and values lie in two parallel arrays, so the index of a name is also the index of
        // its value.
        const nlohmann::json settings = stored()["GameSettings"];
        for (std::size_t i = 0; i < settings["BoolsKeys"].size(); ++i) {
            if (settings["BoolsKeys"][i] == name)
                return settings["BoolsValues"][i].get<bool>() ? "on" : "off";
        }
        return "absent";
    }
};

}  // namespace

TEST_F(AccessibilitySettingsSave, TheNewOptionsAreWrittenAndReadBack) {
    start();
    GameSettings::ColourBlindAid.Value(true);
    GameSettings::ReducedFlashes.Value(true);
    // The change reaches the stored document during the frame, so reading before this call would
    // show the old state.
    frame();
    EXPECT_EQ(storedSetting("ColourBlindAid"), "on");
    EXPECT_EQ(storedSetting("ReducedFlashes"), "on");
    start();
    EXPECT_TRUE(GameSettings::ColourBlindAid);
    EXPECT_TRUE(GameSettings::ReducedFlashes);
}

TEST_F(AccessibilitySettingsSave, AnOlderSaveWithoutThemLoadsItsOwnValuesAndTheirDefaults) {
    start();
    // Switched on so that the later false must come from the load and cannot be a default left
    // untouched in memory.
    GameSettings::ColourBlindAid.Value(true);
    frame();
    // The document of an older version: the ten first settings only, music switched off.
    nlohmann::json doc = stored();
    doc["version"] = doc["version"].get<int>() + 5;
    std::vector<std::string> keys;
    std::vector<bool> values;
    const nlohmann::json& settings = doc["GameSettings"];
    for (std::size_t i = 0; i < settings["BoolsKeys"].size(); ++i) {
        const std::string name = settings["BoolsKeys"][i];
        if (name == "ColourBlindAid" || name == "ReducedFlashes")
            continue;
        keys.push_back(name);
        values.push_back(name == "isMusicActive" ? false : settings["BoolsValues"][i].get<bool>());
    }
    // Guards the premise: if another setting is added, this stops the test until the filter above
    // leaves it out too.
    ASSERT_EQ(keys.size(), 10u);
    doc["GameSettings"]["BoolsKeys"] = keys;
    doc["GameSettings"]["BoolsValues"] = values;
    storeDocument(doc);
    start();
    EXPECT_FALSE(GameSettings::isMusicActive);
    EXPECT_FALSE(GameSettings::ColourBlindAid) << "missing from the document: the default";
    EXPECT_FALSE(GameSettings::ReducedFlashes);
    // The next write adds them.
    GameSettings::isVibrateAllowed.Value(true);
    frame();
    EXPECT_EQ(storedSetting("ColourBlindAid"), "off");
    EXPECT_EQ(storedSetting("isMusicActive"), "off");
}
