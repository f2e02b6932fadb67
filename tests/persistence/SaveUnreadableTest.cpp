#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "engine/platform/Crypto.h"
#include "engine/platform/PlayerNotices.h"
#include "game/persistence/SaveManager.h"
#include "game/ui/ConfirmBox.h"
#include "tests/persistence/SaveFixture.h"

using namespace Halvo;
using persistence_test::kPass;
using persistence_test::SaveFixture;

namespace {

// A stored slot damaged in one way; `damage` changes the fixture's stored document (or slot).
struct UnreadableCase {
    const char* name;
    std::function<void(nlohmann::json& doc)> damage;
    const char* reason;
};

class StoredSaveUnreadable : public SaveFixture,
                             public ::testing::WithParamInterface<UnreadableCase> {
protected:
    // Every value the preferences hold, as text, so a kept copy is found whatever its type.
    int copiesOf(const std::string& text) const {
        int n = 0;
        for (const auto& [key, value] : prefs.values()) {
            if (const auto* s = std::get_if<std::string>(&value); s && *s == text)
                ++n;
        }
        return n;
    }
};

TEST_P(StoredSaveUnreadable, IsKeptAsideAndThePlayerToldBeforeAnyWriteReplacesIt) {
    start();
    IapMoney::Instance().Win(10, "test");
    frame();
    nlohmann::json doc = stored();
    GetParam().damage(doc);
    const std::string slot = SecurePlayerPrefs::GenerateMD5("data");
    if (doc.is_null())
        prefs.setInt(slot, 7);
    else
        storeDocument(doc);
    const std::string storedText = doc.is_null() ? "7" : prefs.getString(slot);

    testing::internal::CaptureStderr();
    start();
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(SaveManager::lastLoadOutcome, SaveManager::LoadOutcome::KeptUnreadable);
    EXPECT_NE(told.find("could not be read whole"), std::string::npos) << told;
    EXPECT_NE(told.find(GetParam().reason), std::string::npos) << told;
    EXPECT_TRUE(doubles.log->contains("information |")) << "the player is told on screen";

    IapMoney::Instance().Win(1, "test");
    frame();
    EXPECT_EQ(stored()["IapMoney"]["Value"], 16) << "the game goes on with a fresh save";
    EXPECT_EQ(copiesOf(storedText), 1) << "the unreadable slot is kept, once";
    ConfirmBox::informationQueue().clear();
}

INSTANTIATE_TEST_SUITE_P(
    Slots, StoredSaveUnreadable,
    ::testing::Values(
        UnreadableCase{"VersionIsText", [](nlohmann::json& d) { d["version"] = "x"; },
                       "\"version\" is a JSON text"},
        UnreadableCase{"VersionAboveTwoToThe63",
                       [](nlohmann::json& d) { d["version"] = 9223372036854775809ull; },
                       "\"version\" is above 2147483647"},
        UnreadableCase{"VersionOne", [](nlohmann::json& d) { d["version"] = 1; },
                       "\"version\" is 1"},
        UnreadableCase{"VersionNegative", [](nlohmann::json& d) { d["version"] = -4; },
                       "\"version\" is -4"},
        UnreadableCase{"NoVersion", [](nlohmann::json& d) { d.erase("version"); },
                       "no \"version\""},
        UnreadableCase{"AnArray",
                       [](nlohmann::json& d) {
                           d = nlohmann::json::array({1, 2, 3});
                       },
                       "it is a JSON array, not a JSON object"},
        UnreadableCase{"DeeplyNested",
                       [](nlohmann::json& d) {
                           nlohmann::json deep = 1;
                           for (int i = 0; i < 40; ++i)
                               deep = nlohmann::json::array({deep});
                           d["FromANewerVersion"] = deep;
                       },
                       "nested more than"},
        UnreadableCase{"ANumberInTheSlot",
                       [](nlohmann::json& d) {
                           d = nullptr;  // the slot itself holds a number, not text
                       },
                       "holds a number"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

TEST_F(SaveFixture, ATopVersionStoredLoadsAndTheNextWriteIsRefusedWithAMessage) {
    start();
    frame();
    nlohmann::json doc = stored();
    doc["version"] = INT_MAX;
    doc["IapMoney"]["Value"] = 70;
    storeDocument(doc);
    start();
    EXPECT_EQ(SaveManager::lastLoadOutcome, SaveManager::LoadOutcome::Applied);
    EXPECT_EQ(SaveManager::version, INT_MAX);
    testing::internal::CaptureStderr();
    IapMoney::Instance().Win(1, "test");
    frame();
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("can no longer be saved"), std::string::npos) << told;
    EXPECT_EQ(stored()["version"], INT_MAX) << "never a wrapped version";
    EXPECT_EQ(stored()["IapMoney"]["Value"], 70);
    ConfirmBox::informationQueue().clear();
}

TEST_F(SaveFixture, AnImportWhoseVersionLeavesNoRoomIsRefusedWithNothingApplied) {
    start();
    frame();
    nlohmann::json doc = stored();
    doc["version"] = INT_MAX;
    doc["IapMoney"]["Value"] = 70;
    const int before = SaveManager::version;
    EXPECT_THROW(SaveManager::ImportDocument(doc.dump()), std::invalid_argument);
    EXPECT_EQ(IapMoney::Instance().Value(), 15);
    EXPECT_EQ(SaveManager::version, before);
    doc["version"] = INT_MAX - 1;
    SaveManager::ImportDocument(doc.dump());
    EXPECT_EQ(stored()["version"], INT_MAX) << "one above the document's, no overflow";
    EXPECT_EQ(IapMoney::Instance().Value(), 70);
}

TEST_F(SaveFixture, WhatTheDeviceStorageTellsThePlayerOpensTheDialog) {
    engine::PlayerNotices notices;
    start();
    engine->setService<engine::PlayerNotices>(&notices);
    notices.post(engine::PlayerNotice::Kind::FileKeptAside,
                 "the preferences in /tmp/x/preferences.json could not all be read (not valid "
                 "JSON); the file was kept as /tmp/x/preferences.json.unreadable-1");
    frame();
    EXPECT_TRUE(doubles.log->contains(
        "information |The preferences in preferences.json could not all be read (not valid "
        "JSON); the file was kept as preferences.json.unreadable-1.|"))
        << "the dialog names the files, standard error has their folders";
    EXPECT_EQ(notices.pending(), 0u);
    engine->setService<engine::PlayerNotices>(nullptr);
    ConfirmBox::informationQueue().clear();
}

TEST_F(SaveFixture, ARecordNumberNoIntegerCanHoldIsReportedNotWrapped) {
    start();
    frame();
    for (const char* record : {"Achievement", "Reward", "DailyObjective"}) {
        nlohmann::json doc = stored();
        doc[record]["objectList"] = {{{"id", 4.5e70}, {"index", 4.5e70}, {"type", 2.5}}};
        const std::vector<std::string> problems = SaveManager::ImportDocument(doc.dump());
        ASSERT_EQ(problems.size(), 1u) << record;
        EXPECT_NE(problems[0].find(std::string("the record \"") + record + "\" could not be read"),
                  std::string::npos)
            << problems[0];
        EXPECT_NE(problems[0].find("is no 32-bit integer"), std::string::npos) << problems[0];
    }
}
