#include <gtest/gtest.h>

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "app/runner/App.h"
#include "tests/persistence/ChildProcess.h"
#include "tests/platform/TempFolder.h"

namespace {

struct RunResult {
    // Starts at -1 so that a result nobody filled in cannot pass for exit code 0.
    int code = -1;
    std::string out, err;
};

// One command line in this process, on the given data folder.
RunResult run(const std::filesystem::path& data, std::vector<std::string> args) {
    // The folder comes before the caller's arguments, so each run made through here is headless
    // and bound to the test's own data.
    std::vector<std::string> all = {"--headless", "--data-dir", data.string()};
    all.insert(all.end(), args.begin(), args.end());
    std::ostringstream out, err;
    RunResult r;
    r.code = halvo::app::runApp(all, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

nlohmann::json exported(const std::filesystem::path& data) {
    RunResult r = run(data, {"--export-save", "-"});
    EXPECT_EQ(r.code, 0) << r.err;
    // Parsing without exceptions turns bad output into a discarded value, so the caller's
    // expectations fail instead of the test ending in a parse error.
    return nlohmann::json::parse(r.out, nullptr, false);
}

void writeText(const std::filesystem::path& file, const std::string& text) {
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the next run opens it.
    std::ofstream(file, std::ios::binary) << text;
}

// A player at level 3.5, so that the statistics count.
void importPlayer(const std::filesystem::path& data, const TempFolder& tmp) {
    // Starts from an exported document and changes one number, because the import refuses a
    // document that lacks members. The ASSERT below leaves this helper and not the calling test.
    nlohmann::json doc = exported(data);
    doc["XpManager"]["xp"] = 3.5;
    writeText(tmp / "player.json", doc.dump());
    RunResult r = run(data, {"--import-save", (tmp / "player.json").string()});
    ASSERT_EQ(r.code, 0) << r.err;
}

// Returns -1 when the id is not in the list, which keeps a missing entry apart from a total of 0.
float statOverall(const nlohmann::json& doc, int id) {
    for (const auto& s : doc["TrackableInt"]["objectList"]) {
        if (s["id"] == id)
            return s["overall"].get<float>();
    }
    return -1;
}

// Looks at difficulty 0 of the mode and ignores its entries for other difficulties.
int playCount(const nlohmann::json& doc, int mode) {
    for (const auto& m : doc["Gamemode"]["objectList"]) {
        if (m["gameMode"] == mode && m["difficulty"] == 0)
            return m["playCount"].get<int>();
    }
    return -1;
}

// These are numbers as the save document holds them: the first is matched against "id" in
// TrackableInt, the second against "gameMode" in Gamemode.
constexpr int kGamesOverCount = 5;
constexpr int kBasicSA = 3;

}  // namespace

TEST(SaveAcrossRuns, TwoMatchesInARowAreBothInTheSave) {
    TempFolder tmp;
    importPlayer(tmp.path(), tmp);
    // Taken after the import, so the differences below come from the two matches and not from the
    // imported document.
    const nlohmann::json before = exported(tmp.path());
    for (int i = 0; i < 2; ++i) {
        // Both runs use the same seed, so the second match has to be counted although it is
        // started exactly like the first.
        RunResult r = run(tmp.path(), {"--mode", "BasicSA", "--autoplay", "--seed", "4"});
        ASSERT_EQ(r.code, 0) << r.err;
    }
    const nlohmann::json after = exported(tmp.path());
    EXPECT_EQ(statOverall(after, kGamesOverCount), statOverall(before, kGamesOverCount) + 2);
    // An absolute count: this player had no BasicSA games at difficulty 0, so two runs make 2.
    // Losing the first run's save would leave 1.
    EXPECT_EQ(playCount(after, kBasicSA), 2);
    EXPECT_GT(after["XpManager"]["xp"].get<float>(), 3.5f);
    EXPECT_GT(after["version"].get<int>(), before["version"].get<int>());
}

TEST(SaveAcrossRuns, TheReportShowsTheProgressThatWasSaved) {
    TempFolder tmp;
    RunResult r = run(tmp.path(), {"--mode", "BasicSA", "--autoplay", "--seed", "2", "--report"});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto report = nlohmann::json::parse(r.out);
    const nlohmann::json saved = exported(tmp.path());
    // The report is printed by the playing run and the export by a later one, so equality shows
    // that the reported state had reached the disk before the first run ended.
    EXPECT_EQ(report["saveVersion"], saved["version"]);
    EXPECT_EQ(report["currency"], saved["IapMoney"]["Value"]);
    EXPECT_FLOAT_EQ(report["xp"].get<float>(), saved["XpManager"]["xp"].get<float>());
}

TEST(SaveAcrossRuns, TheStoredSlotDecryptsWithTheOpensslTool) {
    if (std::system("command -v openssl >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no openssl tool";
    TempFolder tmp;
    ASSERT_EQ(run(tmp.path(), {"--mode", "BasicSA", "--frames", "120"}).code, 0);
    const std::string exportedText = run(tmp.path(), {"--export-save", "-"}).out;
    // The slot of "data" is the upper-case MD5 of the name; its value Base64(IV | DES-CBC).
    const auto prefs = nlohmann::json::parse(std::ifstream(tmp / "preferences.json"));
    const std::string slot = prefs["values"]["8D777F385D3DFEC8815D20F7496026DC"];
    // Reads the pass phrase from the game's own configuration, so the test follows a change made
    // there.
    const std::string pass = nlohmann::json::parse(
        std::ifstream(std::string(HALVO_SOURCE_DIR) + "/assets/config.json"))["save"]["passPhrase"];
    writeText(tmp / "slot.b64", slot + "\n");
    // Rebuilds the decryption with outside tools. The first 8 bytes of the decoded slot are the IV
    // and serve as the PBKDF2 salt too; tail -c +9 starts at the ninth byte, where the encrypted
    // body begins. 1000 rounds with SHA-1 give the 8-byte key, and the legacy provider is loaded
    // because OpenSSL 3 keeps DES there.
    const std::string script =
        "cd " + tmp.path().string() +
        " && base64 -d slot.b64 > slot.bin"
        " && iv=$(head -c 8 slot.bin | od -An -tx1 | tr -d ' \\n')"
        " && tail -c +9 slot.bin > body.bin"
        " && key=$(openssl kdf -keylen 8 -kdfopt digest:SHA1 -kdfopt pass:'" +
        pass +
        "' -kdfopt hexsalt:$iv -kdfopt iter:1000 PBKDF2 | tr -d ':')"
        " && openssl enc -d -des-cbc -provider legacy -provider default"
        " -K $key -iv $iv -in body.bin -out plain.json";
    ASSERT_EQ(std::system(script.c_str()), 0);
    std::stringstream plain;
    plain << std::ifstream(tmp / "plain.json").rdbuf();
    // The export ends its output with a newline that is not part of the stored document.
    EXPECT_EQ(plain.str() + "\n", exportedText);
}

TEST(SaveAcrossRuns, ADamagedSaveIsKeptThePlayerToldAndAnImportRestoresIt) {
    TempFolder tmp;
    ASSERT_EQ(run(tmp.path(), {"--mode", "BasicSA", "--frames", "60"}).code, 0);
    nlohmann::json good = exported(tmp.path());
    // The good copy is taken before the damage and marked with 77, so the last check cannot be met
    // by progress from another run.
    good["IapMoney"]["Value"] = 77;
    // Damage the stored slot: a run of its Base64 text replaced.
    auto prefs = nlohmann::json::parse(std::ifstream(tmp / "preferences.json"));
    // A reference into prefs, so assigning to slot changes the document that is written back to
    // disk.
    std::string& slot = prefs["values"]["8D777F385D3DFEC8815D20F7496026DC"].get_ref<std::string&>();
    // The length stays the same: 12 characters kept, 24 replaced, the rest from 36 on. Twelve
    // Base64 characters hold 9 bytes, so the 8-byte IV survives and the damage falls into the
    // encrypted body.
    const std::string damaged = slot.substr(0, 12) + std::string(24, 'A') + slot.substr(36);
    slot = damaged;
    writeText(tmp / "preferences.json", prefs.dump());

    testing::internal::CaptureStderr();
    RunResult started = run(tmp.path(), {"--mode", "BasicSA", "--frames", "60"});
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(started.code, 0);
    EXPECT_NE(told.find("could not be read"), std::string::npos) << told;
    bool keptFile = false;
    for (const auto& entry : std::filesystem::directory_iterator(tmp.path())) {
        const std::string name = entry.path().filename().string();
        // The prefix alone is matched; the text inside must equal the damaged slot in full for the
        // file to count.
        if (name.rfind("save-kept-", 0) == 0) {
            std::stringstream s;
            s << std::ifstream(entry.path()).rdbuf();
            keptFile = keptFile || s.str() == damaged;
        }
    }
    EXPECT_TRUE(keptFile) << "the damaged text is kept beside the preferences";

    writeText(tmp / "repaired.json", good.dump());
    // By now the run above has been started on the damaged slot, so the import has to win over
    // whatever that run stored.
    ASSERT_EQ(run(tmp.path(), {"--import-save", (tmp / "repaired.json").string()}).code, 0);
    EXPECT_EQ(exported(tmp.path())["IapMoney"]["Value"], 77);
}

TEST(SaveAcrossRuns, ImportRefusesWhatIsNoSaveDocumentAndChangesNothing) {
    TempFolder tmp;
    ASSERT_EQ(run(tmp.path(), {"--mode", "BasicSA", "--frames", "60"}).code, 0);
    // The whole document is compared at the end, version included, so even a write that changed
    // nothing else would show.
    const std::string before = exported(tmp.path()).dump();
    writeText(tmp / "notjson.txt", "{ nope");
    // Valid JSON that has a version but lacks most members, to show that parsing alone is not
    // enough to be accepted.
    writeText(tmp / "partial.json", R"({"version": 3, "IapMoney": {"Value": 5}})");
    std::filesystem::create_directory(tmp / "folder");
    ::mkfifo((tmp / "fifo").c_str(), 0600);
    // The comma expression writes the file first and then yields its path, so resize_file finds it
    // there and stretches it to 64 MiB.
    std::filesystem::resize_file((writeText(tmp / "huge.json", "{}"), tmp / "huge.json"),
                                 64u * 1024 * 1024);
    // Nothing writes to the fifo, so a plain blocking open would wait forever; "none" is a path
    // that was not created.
    for (const char* name :
         {"notjson.txt", "partial.json", "folder", "fifo", "huge.json", "none"}) {
        RunResult r = run(tmp.path(), {"--import-save", (tmp / name).string()});
        EXPECT_EQ(r.code, 2) << name;
        EXPECT_NE(r.err.find("halvo:"), std::string::npos) << name;
    }
    EXPECT_EQ(exported(tmp.path()).dump(), before);
}

struct RefusedImport {
    const char* name;
    std::function<std::string(nlohmann::json doc)> text;
    const char* message;
};

class ImportRefused : public ::testing::TestWithParam<RefusedImport> {};

TEST_P(ImportRefused, SaysWhyWithExitCodeTwoAndChangesNothing) {
    TempFolder tmp;
    ASSERT_EQ(run(tmp.path(), {"--mode", "BasicSA", "--frames", "60"}).code, 0);
    const nlohmann::json before = exported(tmp.path());
    writeText(tmp / "doc.json", GetParam().text(before));
    RunResult r = run(tmp.path(), {"--import-save", (tmp / "doc.json").string()});
    EXPECT_EQ(r.code, 2) << r.err;
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err.substr(0, 500);
    EXPECT_EQ(exported(tmp.path()).dump(), before.dump());
}

INSTANTIATE_TEST_SUITE_P(
    Documents, ImportRefused,
    ::testing::Values(
        RefusedImport{"AHundredThousandNestedBrackets",
                      [](nlohmann::json doc) {
                          std::string text = doc.dump();
                          text.insert(1, "\"extra\":" + std::string(100000, '[') +
                                             std::string(100000, ']') + ",");
                          return text;
                      },
                      "is nested more than 32 levels deep"},
        RefusedImport{"TheHighestVersion",
                      [](nlohmann::json doc) {
                          doc["version"] = 2147483647;
                          return doc.dump();
                      },
                      "\"version\" is 2147483647; it must be a whole number from 0 to 2147483646"},
        RefusedImport{"AVersionInText",
                      [](nlohmann::json doc) {
                          doc["version"] = "x";
                          return doc.dump();
                      },
                      "\"version\" is a JSON text"},
        RefusedImport{"AnArray", [](nlohmann::json) { return std::string("[1,2,3]"); },
                      "it is a JSON array, not a JSON object"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveTwoGames, ASecondGameOnAFolderInUseIsRefusedAndTheFirstKeepsItsProgress) {
    TempFolder tmp;
    const std::string game = std::string(HALVO_BINARY_DIR) + "/app/halvo";
    ChildProcess first(game,
                       {"--headless", "--mode", "BasicSA", "--autoplay", "--seconds", "3000",
                        "--data-dir", tmp.path().string()},
                       {"HALVO_SAVE_STRESS=1", "HOME=" + tmp.path().string()});
    const std::string firstPid = std::to_string(first.pid());
    std::string line;
    int written = 0;
    for (int seen = 0; seen < 5 && first.readLine(line, 5000);) {
        if (line.rfind("written ", 0) == 0) {
            written = std::stoi(line.substr(8));
            ++seen;
        }
    }
    ASSERT_GT(written, 0);
    for (const std::vector<std::string>& second :
         {std::vector<std::string>{"--mode", "BasicSA", "--frames", "60"},
          std::vector<std::string>{"--export-save", "-"}}) {
        RunResult r = run(tmp.path(), second);
        EXPECT_EQ(r.code, 1) << second[0];
        EXPECT_NE(r.err.find("is in use by another game (process " + firstPid + ")"),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(r.out, "") << second[0];
    }
    for (int seen = 0; seen < 3 && first.readLine(line, 5000);) {
        if (line.rfind("written ", 0) == 0) {
            written = std::stoi(line.substr(8));
            ++seen;
        }
    }
    const int status = first.kill(SIGTERM);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_GE(exported(tmp.path())["version"].get<int>(), written)
        << "the first game's progress is whole once it has gone";
}

TEST(SaveCrash, AKilledGameAlwaysLeavesTheLastCompletedWriteOrANewerOne) {
    TempFolder tmp;
    const std::string game = std::string(HALVO_BINARY_DIR) + "/app/halvo";
    // The fixed seed repeats the same sequence of kill points, so a failing round can be run
    // again.
    std::mt19937 random(12345);
    // Lives outside the loop because the folder does too: a version reported in an earlier round
    // is still a lower bound in the next.
    int lastWritten = 0;
    for (int round = 0; round < 20; ++round) {
        ChildProcess child(game,
                           {"--headless", "--mode", "BasicSA", "--autoplay", "--seconds", "3000",
                            "--data-dir", tmp.path().string()},
                           {"HALVO_SAVE_STRESS=1", "HOME=" + tmp.path().string()});
        // Varies how many writes are seen before the kill, so that it falls at different moments
        // of the game's work.
        const int wanted = std::uniform_int_distribution<int>(1, 40)(random);
        std::string line;
        // Ends after the wanted number of reports, or when readLine gives up. Other output lines
        // are read and not counted.
        for (int seen = 0; seen < wanted && child.readLine(line, 5000);) {
            if (line.rfind("written ", 0) == 0) {
                // "written " is 8 characters long, so the number starts at index 8: "written 17"
                // gives 17.
                lastWritten = std::stoi(line.substr(8));
                ++seen;
            }
        }
        // SIGKILL cannot be caught, so the game gets no chance to finish or tidy up a write.
        child.kill(SIGKILL);
        ASSERT_GT(lastWritten, 0) << "round " << round << ": no write was reported";
        testing::internal::CaptureStderr();
        RunResult r = run(tmp.path(), {"--export-save", "-"});
        const std::string told = testing::internal::GetCapturedStderr();
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(told.find("could not be read"), std::string::npos) << "round " << round;
        const nlohmann::json doc = nlohmann::json::parse(r.out, nullptr, false);
        ASSERT_TRUE(doc.is_object()) << "round " << round;
        // At least, not equal: the game may finish further writes between the last line read here
        // and the kill.
        EXPECT_GE(doc["version"].get<int>(), lastWritten) << "round " << round;
    }
}

TEST(SaveCrash, ATerminatedGameWritesWhatIsPendingAndEndsNormally) {
    TempFolder tmp;
    const std::string game = std::string(HALVO_BINARY_DIR) + "/app/halvo";
    for (int signal : {SIGTERM, SIGINT}) {
        ChildProcess child(game,
                           {"--headless", "--mode", "BasicSA", "--autoplay", "--seconds", "3000",
                            "--data-dir", tmp.path().string()},
                           {"HALVO_SAVE_STRESS=1", "HOME=" + tmp.path().string()});
        std::string line;
        // Declared inside the loop, unlike in the test above, so the game started for each signal
        // has to report writes of its own.
        int written = 0;
        for (int seen = 0; seen < 10 && child.readLine(line, 5000);) {
            if (line.rfind("written ", 0) == 0) {
                written = std::stoi(line.substr(8));
                ++seen;
            }
        }
        ASSERT_GT(written, 0);
        const int status = child.kill(signal);
        // A signal left to its default action would end the process without WIFEXITED. A normal
        // exit shows that the game handled it and ran its own shutdown.
        ASSERT_TRUE(WIFEXITED(status)) << "signal " << signal << " killed the game outright";
        EXPECT_EQ(WEXITSTATUS(status), 0);
        const nlohmann::json doc = exported(tmp.path());
        EXPECT_GE(doc["version"].get<int>(), written) << "signal " << signal;
    }
}
