/*
 * Compares the text kept for a saved record with a fresh serialization after the record changes.
 * Two tests change a record directly and ask RecordText for it again. The last runs the game on
 * the save fixture, changes one record at a time, saves, and holds the stored document against one
 * from a container that has no kept text yet.
 */
#include <gtest/gtest.h>

#include "game/currency/IapMoney.h"
#include "game/modes/Gamemode.h"
#include "game/persistence/GameSettings.h"
#include "game/persistence/SaveManager.h"
#include "game/progression/TrackableFloat.h"
#include "game/progression/TrackableFloatCumulative.h"
#include "game/progression/XpManager.h"
#include "game/shell/RecordText.h"
#include "game/shell/SaveContainer.h"
#include "tests/persistence/SaveFixture.h"

using namespace Halvo;
using persistence_test::SaveFixture;

namespace {

// `first` fills the kept text and `then` is the record asked for next, whose text must be
// `thenText`.
struct TextCase {
    XpManager::Save first, then;
    const char* thenText;
};

// The text follows the record through every change, the sign of a zero included.
TEST(RecordText, IsWrittenAgainWhenTheRecordChanged) {
    // The first pair is unchanged. In the last, 0.0f and -0.0f compare equal although their texts
    // differ, so a plain == on the fields would miss the change.
    const TextCase cases[] = {
        {{0, 2.5f, 100},
         {0, 2.5f, 100},
         R"({"permanentMultiplierAsPercent":100,"version":0,"xp":2.5})"},
        {{0, 2.5f, 100},
         {0, 2.75f, 100},
         R"({"permanentMultiplierAsPercent":100,"version":0,"xp":2.75})"},
        {{0, 2.5f, 100},
         {0, 2.5f, 150},
         R"({"permanentMultiplierAsPercent":150,"version":0,"xp":2.5})"},
        {{0, 0.0f, 100},
         {0, -0.0f, 100},
         R"({"permanentMultiplierAsPercent":100,"version":0,"xp":-0.0})"},
    };
    for (const TextCase& c : cases) {
        RecordText<XpManager::Save> text;
        text.of(c.first);
        EXPECT_EQ(text.of(c.then), c.thenText) << c.thenText;
        EXPECT_EQ(text.of(c.then), nlohmann::json(c.then).dump());
    }
}

TEST(RecordText, ListRecordsFollowAnEntrysChange) {
    // Covers an entry edited in place, one added and one removed from the front, none of them
    // announced to `text`.
    RecordText<TrackableFloat::Save> text;
    TrackableFloat::Save record{{{1, 0.0f, 2.0f}, {2, 1.0f, 1.0f}}};
    text.of(record);
    record.objectList[1].today = -0.0f;
    EXPECT_EQ(text.of(record), nlohmann::json(record).dump());
    record.objectList.push_back({3, 0.0f, 0.0f});
    EXPECT_EQ(text.of(record), nlohmann::json(record).dump());
    record.objectList.erase(record.objectList.begin());
    EXPECT_EQ(text.of(record), nlohmann::json(record).dump());
}

class SavedRecordTexts : public SaveFixture {};

// After each change of one record, the document the game stores is the one a container
// without any kept text writes.
TEST_F(SavedRecordTexts, EveryChangedRecordReachesTheStoredDocument) {
    start();
    frame();
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"currency", [] { IapMoney::Instance().Win(2, "test"); }},
        {"settings", [] { GameSettings::isMusicActive.Value(!GameSettings::isMusicActive); }},
        {"statistics", [this] { root->Stat_LivesLost->Add(1); }},
        {"experience", [] { XpManager::Instance()->AddXp(0.5f); }},
        {"modes",
         [] { Gamemode::getByGameModeAndDifficulty(GameModesEnum::BasicSA)->SetHiscore(77); }},
        {"nothing", [] {}},
    };
    for (const auto& [what, change] : changes) {
        change();
        SaveManager::Save("data");
        frame();
        // Built from the same root after the save, so it has to write each record anew.
        SaveContainer fresh(*root);
        const nlohmann::json written = stored();
        // recordsText() gives the members without the outer braces, so they are added before
        // parsing.
        nlohmann::json expected = nlohmann::json::parse("{" + fresh.recordsText() + "}");
        for (const auto& [name, record] : expected.items())
            EXPECT_EQ(written[name], record) << what << " " << name;
        // Stricter than the loop above, since parsed numbers treat 0.0 and -0.0 as equal and text
        // does not.
        EXPECT_EQ(SaveManager::content->recordsText(), fresh.recordsText()) << what;
    }
}

}  // namespace
