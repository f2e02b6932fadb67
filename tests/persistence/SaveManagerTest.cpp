#include <gtest/gtest.h>

#include "engine/platform/Crypto.h"
#include "game/persistence/SaveManager.h"
#include "game/ui/ConfirmBox.h"
#include "tests/persistence/SaveFixture.h"

using namespace Halvo;
using persistence_test::kPass;
using persistence_test::SaveFixture;

namespace {

class SaveManagerTest : public SaveFixture {};

// Parses into ordered_json because the plain json type sorts its keys, which would hide the order
// in which the members were written.
std::vector<std::string> memberOrder(const std::string& json) {
    std::vector<std::string> names;
    const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(json);
    for (auto it = doc.begin(); it != doc.end(); ++it)
        names.push_back(it.key());
    return names;
}

}  // namespace

TEST_F(SaveManagerTest, AFreshInstallStoresVersionTwoWithEveryMemberInOrder) {
    start();
    EXPECT_EQ(IapMoney::Instance().Value(), 15);
    // The starting balance of 15 plus 3 is the 18 expected in the slot.
    IapMoney::Instance().Win(3, "test");
    frame();
    const std::string json = SecurePlayerPrefs::GetString("data", kPass);
    ASSERT_FALSE(json.empty());
    EXPECT_EQ(stored()["version"], 2);
    EXPECT_EQ(stored()["IapMoney"]["Value"], 18);
    const std::vector<std::string> expected = {
        "version",   "buildVersion",   "gameplayTime", "cloudSaveID", "GameSettings",
        "Gamemode",  "Reward",         "TrackableInt", "IapMoney",    "DayManager",
        "XpManager", "DailyObjective", "Achievement"};
    EXPECT_EQ(memberOrder(json), expected);
}

TEST_F(SaveManagerTest, TenRequestsInOneFrameWriteOnceAndAnUnchangedDocumentNotAtAll) {
    start();
    // Lets a write still due from start() happen first, so that the count taken next begins from a
    // settled state.
    frame();
    const auto before = SaveManager::dataWrites;
    for (int i = 0; i < 10; ++i)
        IapMoney::Instance().Win(1, "test");
    frame();
    EXPECT_EQ(SaveManager::dataWrites, before + 1);
    // The request is accepted and its mark cleared by the next frame, but the content equals the
    // last write, so the counter stays at before + 1.
    SaveManager::Save("data");  // nothing changed since
    frame();
    EXPECT_EQ(SaveManager::dataWrites, before + 1);
    EXPECT_FALSE(SaveManager::markForSaving);
}

TEST_F(SaveManagerTest, AStoredVersionFiveIsAppliedAndTheNextChangeStoresSix) {
    start();
    IapMoney::Instance().Win(5, "test");
    frame();
    nlohmann::json doc = stored();
    // A stored 5 is ahead of what a fresh start holds, so the document is applied. The edited 40
    // never passed through the game, so finding it after start() proves where the balance came
    // from.
    doc["version"] = 5;
    doc["IapMoney"]["Value"] = 40;
    storeDocument(doc);
    start();
    EXPECT_EQ(SaveManager::version, 5);
    EXPECT_EQ(IapMoney::Instance().Value(), 40);
    IapMoney::Instance().Spend(1, "test");
    frame();
    // The loaded version is carried on, not restarted: the write after a load of 5 stores 5 + 1 =
    // 6.
    EXPECT_EQ(stored()["version"], 6);
}

TEST_F(SaveManagerTest, ADocumentThatIsNotNewerIsNotApplied) {
    start();
    IapMoney::Instance().Win(5, "test");
    frame();
    // This copy keeps the version the manager already has; the balance alone differs. It must be
    // refused as a whole, leaving 15 + 5 = 20.
    nlohmann::json older = stored();
    older["IapMoney"]["Value"] = 999;
    EXPECT_FALSE(SaveManager::ProcessLoadedData(older.dump()));
    EXPECT_EQ(IapMoney::Instance().Value(), 20);
}

TEST_F(SaveManagerTest, SavingBeforeAnyLoadIsRefusedOnce) {
    // There is no start() here, so nothing has been loaded. The refusal must also take the mark
    // down, or the refused request would stay pending.
    SaveManager::Save("data");
    EXPECT_THROW(SaveManager::ActualSave("data"), std::logic_error);
    EXPECT_FALSE(SaveManager::markForSaving);
}

TEST_F(SaveManagerTest, ABackupSlotIsWrittenAtOnceEvenWhenNothingChanged) {
    start();
    frame();
    SaveManager::Save("backup");
    // No frame() follows: a slot other than "data" is written during the call itself, and without
    // leaving a cloud sync pending.
    SaveManager::Save("backup");
    const auto backup = nlohmann::json::parse(SecurePlayerPrefs::GetString("backup", kPass));
    EXPECT_EQ(backup["IapMoney"]["Value"], 15);
    EXPECT_FALSE(SaveManager::CloudSyncPending);
}

TEST_F(SaveManagerTest, AnUndecryptableSlotIsKeptAsideBeforeAnythingReplacesIt) {
    prefs.setString(SecurePlayerPrefs::GenerateMD5("data"), "bm90IGEgc2F2ZQ==");
    testing::internal::CaptureStderr();
    start();
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(SaveManager::lastLoadOutcome, SaveManager::LoadOutcome::KeptUnreadable);
    EXPECT_TRUE(doubles.log->contains("information |")) << "the player is told on screen";
    EXPECT_NE(told.find("could not be read"), std::string::npos) << told;
    IapMoney::Instance().Win(1, "test");
    frame();
    // The new progress replaced the slot; the damaged text is still there, once.
    EXPECT_EQ(stored()["IapMoney"]["Value"], 16);
    int kept = 0;
    for (const auto& [key, value] : prefs.values()) {
        if (std::get_if<std::string>(&value) && std::get<std::string>(value) == "bm90IGEgc2F2ZQ==")
            ++kept;
    }
    EXPECT_EQ(kept, 1);
    ConfirmBox::informationQueue().clear();
}

TEST_F(SaveManagerTest, ADamagedDocumentLoadsWhatItCanAndIsKept) {
    start();
    IapMoney::Instance().Win(10, "test");
    frame();
    nlohmann::json doc = stored();
    doc["version"] = 9;
    // Two bad members beside a good one show that each is judged by itself: Value falls back to
    // 15, not to the 25 reached before the restart, while wonFromAdWatchTotal is still read as 2.
    doc["IapMoney"] = {{"Value", "lots"}, {"spent", -3}, {"wonFromAdWatchTotal", 2}};
    doc["Gamemode"] = 5;
    doc["XpManager"]["xp"] = 3.5;
    doc["FromANewerVersion"] = {{"x", 1}};
    storeDocument(doc);
    start();
    EXPECT_EQ(SaveManager::lastLoadOutcome, SaveManager::LoadOutcome::Applied);
    EXPECT_EQ(IapMoney::Instance().Value(), 15) << "a balance of the wrong type keeps the default";
    EXPECT_EQ(IapMoney::Instance().spent, 0) << "a negative total is no total";
    EXPECT_EQ(IapMoney::Instance().wonFromAdWatchTotal, 2);
    EXPECT_FLOAT_EQ(root->experience().Xp(), 3.5f);
    // The kept copy is named after the first 12 hex digits of the MD5 of its text, so the test can
    // work out the name from the document it stored.
    const std::string tag = engine::crypto::hexLower(engine::crypto::md5(doc.dump())).substr(0, 12);
    const std::string kept = SecurePlayerPrefs::GetString("kept-document-" + tag, kPass);
    EXPECT_NE(kept.find("FromANewerVersion"), std::string::npos)
        << "the document the next write drops parts of is kept first";
    ConfirmBox::informationQueue().clear();
}

// One row of the comparison table; name is printed when the expectation fails.
struct CompareCase {
    const char* name;
    std::string first, second;
    SavingCompareResult expected;
};

// Builds the smallest document the comparison needs: play time, current balance and total spent.
std::string doc(int value, int spent, float time) {
    return nlohmann::json{{"gameplayTime", time},
                          {"IapMoney", {{"Value", value}, {"spent", spent}}}}
        .dump();
}

// Each sync compares the new local save with the cloud's copy, which is most often the local
// save of the sync before: that one is not read through again.
TEST(WhichSaveIsBetter, TheCloudsCopyOfTheLastSyncIsNotReadAgain) {
    const std::string saves[] = {doc(1, 0, 1), doc(2, 0, 2), doc(3, 0, 3), doc(4, 0, 4)};
    const auto before = SaveManager::documentsCompared;
    for (int sync = 1; sync < 4; ++sync) {
        EXPECT_EQ(SaveManager::WhichSaveIsBetter(saves[sync], saves[sync - 1]),
                  SavingCompareResult::FirstIsBetter);
    }
    EXPECT_EQ(SaveManager::documentsCompared - before, 4u)
        << "the first sync reads both documents, each later one only its new local save";
}

class WhichSaveIsBetterTest : public ::testing::TestWithParam<CompareCase> {};

// Owned currency is the balance plus what was spent, so spending does not make a save look poorer.
// Play time is looked at when that sum is equal, and the amount spent when time is equal too.
TEST_P(WhichSaveIsBetterTest, ComparesOwnedCurrencyThenPlayTimeThenSpending) {
    const CompareCase& c = GetParam();
    EXPECT_EQ(SaveManager::WhichSaveIsBetter(c.first, c.second), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WhichSaveIsBetterTest,
    ::testing::Values(
        CompareCase{"more owned in the cloud wins over more play time", doc(10, 5, 900),
                    doc(3, 20, 10), SavingCompareResult::SecondIsBetter},
        CompareCase{"equal owned, longer play wins", doc(10, 5, 90), doc(5, 10, 10),
                    SavingCompareResult::FirstIsBetter},
        CompareCase{"equal owned and time, equal spent", doc(3, 7, 10), doc(3, 7, 10),
                    SavingCompareResult::Same},
        CompareCase{"equal owned and time, more spent wins", doc(0, 10, 10), doc(2, 8, 10),
                    SavingCompareResult::FirstIsBetter},
        CompareCase{"an empty cloud loses", doc(1, 0, 0), "", SavingCompareResult::FirstIsBetter},
        CompareCase{"nothing local loses", "", doc(1, 0, 0), SavingCompareResult::SecondIsBetter},
        CompareCase{"two nothings are the same", "", "not json", SavingCompareResult::Same},
        // Read leniently, as the save's loaders read: a wrong type or a value out of range
        // counts as absent, a repeated member counts as its last one, deeper ones not at all.
        CompareCase{"a bare number is no save", "42", doc(1, 0, 0),
                    SavingCompareResult::SecondIsBetter},
        CompareCase{"a fractional balance counts as none",
                    R"({"IapMoney":{"Value":5.5,"spent":1},"gameplayTime":3})", doc(0, 1, 3),
                    SavingCompareResult::Same},
        CompareCase{"a balance past 32 bits counts as none",
                    R"({"IapMoney":{"Value":5000000000},"gameplayTime":1})", doc(0, 0, 1),
                    SavingCompareResult::Same},
        CompareCase{"the last of a repeated member counts",
                    R"({"IapMoney":{"Value":100},"IapMoney":{"spent":2},"gameplayTime":1})",
                    doc(0, 2, 1), SavingCompareResult::Same},
        CompareCase{"members deeper down are not the totals",
                    R"({"x":{"IapMoney":{"Value":100}},"IapMoney":{"Value":1,"n":{"Value":9}}})",
                    doc(1, 0, 0), SavingCompareResult::Same},
        CompareCase{"a play time given as text counts as none",
                    R"({"IapMoney":{"Value":1},"gameplayTime":"500"})", doc(1, 0, 0),
                    SavingCompareResult::Same},
        CompareCase{"a cut document is none", R"({"IapMoney":{"Value":100})", doc(1, 0, 0),
                    SavingCompareResult::SecondIsBetter}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });
