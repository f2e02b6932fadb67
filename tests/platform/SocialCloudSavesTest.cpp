#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/SocialCloud.h"
#include "engine/platform/SocialFailure.h"
#include "tests/platform/TempFolder.h"

namespace {

engine::SavedGameVersion version(std::int64_t number, engine::SocialBytes bytes) {
    engine::SavedGameVersion v;
    v.metadata.name = "slot";
    v.metadata.version = number;
    v.metadata.modifiedAtMs = 1000 * number;
    v.bytes = std::move(bytes);
    return v;
}

// The one slot file under the cloud folder.
std::filesystem::path slotFile(const std::filesystem::path& cloud) {
    for (const auto& e : std::filesystem::recursive_directory_iterator(cloud)) {
        if (e.path().parent_path().filename() == "saves")
            return e.path();
    }
    return {};
}

}  // namespace

// A sync reads its slot several times: what this device read or wrote is known, but a slot
// another device replaced, or a file damaged in place, is read again.
TEST(SocialCloudSaves, ASlotChangedElsewhereIsReadAgain) {
    TempFolder tmp;
    engine::SocialCloud phone(tmp / "cloud"), tablet(tmp / "cloud");
    ASSERT_TRUE(phone.writeSaveIf("player", "slot", 0, version(1, {1, 2, 3})).written);
    EXPECT_EQ(phone.readSave("player", "slot").bytes, (engine::SocialBytes{1, 2, 3}));
    EXPECT_EQ(phone.readSave("player", "slot").metadata.version, 1);
    ASSERT_TRUE(tablet.writeSaveIf("player", "slot", 1, version(2, {4, 5})).written);
    const engine::SavedGameVersion seen = phone.readSave("player", "slot");
    EXPECT_EQ(seen.metadata.version, 2);
    EXPECT_EQ(seen.bytes, (engine::SocialBytes{4, 5}));
    // The phone's stale expectation is refused, and it learns what the slot holds.
    const auto refused = phone.writeSaveIf("player", "slot", 1, version(2, {9}));
    EXPECT_FALSE(refused.written);
    EXPECT_EQ(refused.stored.bytes, (engine::SocialBytes{4, 5}));
    // Damaged in place (same file, same size): reported, not served from what was known.
    const std::filesystem::path file = slotFile(tmp / "cloud");
    ASSERT_FALSE(file.empty());
    const auto size = std::filesystem::file_size(file);
    const auto written = std::filesystem::last_write_time(file);
    {
        std::ofstream out(file, std::ios::binary | std::ios::in | std::ios::out);
        out << std::string(static_cast<std::size_t>(size), '#');
    }
    // The editor's clock moved on (the file system's may not have, within a few ms).
    std::filesystem::last_write_time(file, written + std::chrono::seconds(1));
    EXPECT_THROW(phone.readSave("player", "slot"), engine::SocialFailure);
    tablet.deleteSave("player", "slot");
    EXPECT_EQ(phone.readSave("player", "slot").metadata.version, 0);
}
