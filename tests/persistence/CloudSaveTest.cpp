/*
 * Runs the whole app headless as two devices that share one cloud folder and checks which progress
 * wins. Each run is a complete start and end of the app, so progress passes between devices
 * through the folders alone. Progress is made by exporting a save, editing its JSON and importing
 * it again, and the next play() carries it to the cloud.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "app/runner/App.h"
#include "tests/platform/TempFolder.h"

namespace {

// One device is its own data folder plus the cloud folder. Two of them with the same cloud path
// stand for one player on two machines.
struct Device {
    std::filesystem::path data;
    std::filesystem::path cloud;

    int run(std::vector<std::string> args, std::string* out = nullptr) const {
        std::vector<std::string> all = {"--headless", "--data-dir", data.string(), "--cloud-dir",
                                        cloud.string()};
        all.insert(all.end(), args.begin(), args.end());
        std::ostringstream o, e;
        const int code = halvo::app::runApp(all, o, e);
        if (out)
            *out = o.str();
        return code;
    }
    // Parsing does not throw: bad text gives a discarded value, and the comparisons of the caller
    // then fail.
    nlohmann::json save() const {
        std::string text;
        EXPECT_EQ(run({"--export-save", "-"}, &text), 0);
        return nlohmann::json::parse(text, nullptr, false);
    }
    // A failed ASSERT leaves this function but not the calling test, which goes on.
    void play(int frames = 120) const {
        ASSERT_EQ(run({"--mode", "BasicSA", "--frames", std::to_string(frames)}), 0);
    }
};

void writeText(const std::filesystem::path& file, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next run imports it.
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace

TEST(CloudSave, ProgressOfOneDeviceReachesTheOtherAtItsSignInWithANotice) {
    TempFolder tmp;
    std::filesystem::create_directories(tmp / "a");
    std::filesystem::create_directories(tmp / "b");
    const Device first{tmp / "a", tmp / "cloud"};
    const Device second{tmp / "b", tmp / "cloud"};

    first.play();
    nlohmann::json doc = first.save();
    doc["IapMoney"]["Value"] = 50;
    doc["IapMoney"]["spent"] = 4;
    writeText(tmp / "progress.json", doc.dump());
    ASSERT_EQ(first.run({"--import-save", (tmp / "progress.json").string()}), 0);
    first.play();  // signs in and puts the progress in the cloud

    // The notice goes to the process's standard error and not to the stream given to runApp, so it
    // has to be captured here.
    testing::internal::CaptureStderr();
    second.play();
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("A more advanced Save Game has been loaded from the Cloud"),
              std::string::npos)
        << told;
    const nlohmann::json onSecond = second.save();
    EXPECT_EQ(onSecond["IapMoney"]["Value"], 50);
    EXPECT_EQ(onSecond["IapMoney"]["spent"], 4);
}

TEST(CloudSave, TheBetterLocalProgressGoesUpAndAWorseCloudCopyNeverComesDown) {
    TempFolder tmp;
    std::filesystem::create_directories(tmp / "a");
    std::filesystem::create_directories(tmp / "b");
    const Device first{tmp / "a", tmp / "cloud"};
    const Device second{tmp / "b", tmp / "cloud"};
    first.play();  // 15 stars in the cloud

    second.play();
    // This save already went through a run against the cloud. Raising its money to 90 makes it
    // better than the copy there.
    nlohmann::json richer = second.save();
    richer["IapMoney"]["Value"] = 90;
    writeText(tmp / "richer.json", richer.dump());
    ASSERT_EQ(second.run({"--import-save", (tmp / "richer.json").string()}), 0);
    second.play();  // the richer progress wins and goes up

    first.play();
    EXPECT_EQ(first.save()["IapMoney"]["Value"], 90) << "the first device takes the better copy";
    // A further run of the second device shows that the exchange has settled and 90 stays on both
    // sides.
    second.play();
    EXPECT_EQ(second.save()["IapMoney"]["Value"], 90) << "nothing worse came back down";
}
