/*
 * Starts the program and its platform object against a temporary folder and checks what they do
 * with good and bad files. Tests of failures go through the fixture's run helper and look at the
 * exit code and the captured output: code 2 for a bad command line, config file or language table,
 * code 1 for an unusable assets or data folder. The later tests build the platform directly,
 * because they look at the values it registers with an engine and at what remains once it is
 * detached or built anew.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/runner/App.h"
#include "app/runner/GamePlatform.h"
#include "engine/platform/AssetsFolder.h"
#include "engine/scene/Engine.h"
#include "game/persistence/GameConfig.h"
#include "game/persistence/LocalSaveSystem.h"
#include "game/services/ResourceLoader.h"
#include "game/ui/Terms.h"
#include "tests/platform/TempFolder.h"

using halvo::app::runApp;

namespace {

class AppStart : public ::testing::Test {
protected:
    // Returns the full path, so a test can pass it on and look for it in messages. The stream is a
    // temporary that closes at the end of its statement, so the file is complete before the path
    // is returned.
    std::string write(const std::string& name, const std::string& text) {
        auto path = dir / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    // Runs the program with the data folder inside the test's folder.
    int run(std::vector<std::string> args,
            const std::optional<std::string>& assets = std::nullopt) {
        std::vector<std::string> all = {"--headless", "--frames", "2", "--data-dir",
                                        (dir / "data").string()};
        // The test's own arguments come last, so an option left without its value really ends the
        // command line.
        all.insert(all.end(), args.begin(), args.end());
        return runApp(all, out, err, assets);
    }
    // A copy of the shipped assets that a test may spoil.
    std::string copyOfAssets() {
        // Recursive, because the language tables sit in a subfolder of the assets.
        auto copy = dir / "assets";
        std::filesystem::copy(engine::AssetsFolder::sourceTreeAssets(), copy,
                              std::filesystem::copy_options::recursive);
        return copy.string();
    }
    TempFolder dir;
    // Filled by run and read by the checks afterwards; a failing check prints err to show the
    // cause.
    std::ostringstream out, err;
};

struct BadFile {
    const char* text;
    // Only a fragment of the expected message; the file name before it is checked separately.
    const char* problem;
};

// The fixture already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class AppBadConfig : public AppStart, public ::testing::WithParamInterface<BadFile> {};

}  // namespace

TEST_F(AppStart, RunsWithTheShippedDefaults) {
    EXPECT_EQ(run({}), 0) << err.str();
    EXPECT_NE(out.str().find("ran 2 frames"), std::string::npos);
    // The test never creates this folder, so finding it shows that the run did.
    EXPECT_TRUE(std::filesystem::is_directory(dir / "data"));
}

TEST_P(AppBadConfig, ExitsWithCode2NamingTheFileAndTheProblem) {
    std::string file = write("mine.json", GetParam().text);
    EXPECT_EQ(run({"--config", file}), 2);
    EXPECT_NE(err.str().find(file + ": "), std::string::npos) << err.str();
    EXPECT_NE(err.str().find(GetParam().problem), std::string::npos) << err.str();
    // No report of frames may appear: the bad file has to stop the program before it gets that
    // far.
    EXPECT_EQ(out.str().find("ran"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Files, AppBadConfig,
    ::testing::Values(BadFile{"{\"server\": {\n  \"dayHost\": }}", "line 2, column"},
                      BadFile{R"({"sever": {}})", "unknown setting \"sever\""},
                      BadFile{R"({"save": {"passPhrase": 42}})", "must be a text"},
                      BadFile{R"({"save": {"passPhrase": "tooshort"}})", "save.passPhrase"},
                      BadFile{R"({"server": {"apiHost": "x/y"}})", "server.apiHost"}));

TEST_F(AppStart, MissingConfigFileIsNamed) {
    std::string file = (dir / "nowhere.json").string();
    EXPECT_EQ(run({"--config", file}), 2);
    EXPECT_NE(err.str().find(file + ": cannot be read"), std::string::npos) << err.str();
}

TEST_F(AppStart, BrokenLanguageTableExitsWithCode2) {
    std::string assets = copyOfAssets();
    // Cuts the French table short in the copy, which leaves the source tree's assets untouched.
    std::ofstream(std::filesystem::path(assets) / "lang" / "fr.json") << "{\"language\": ";
    EXPECT_EQ(run({}, assets), 2);
    EXPECT_NE(err.str().find("fr.json: "), std::string::npos) << err.str();
}

TEST_F(AppStart, NoAssetsFolderExitsWithCode1) {
    // Nothing creates this folder, so the path given for the assets leads nowhere.
    EXPECT_EQ(run({}, (dir / "empty").string()), 1);
    EXPECT_NE(err.str().find("no assets folder"), std::string::npos) << err.str();
}

TEST_F(AppStart, BadCommandLineExitsWithCode2) {
    EXPECT_EQ(run({"--config"}), 2);
    EXPECT_NE(err.str().find("--config needs a value"), std::string::npos);
}

// The values the game reads are the ones of the files, registered for as long as the
// platform is attached to the engine.
TEST_F(AppStart, PlatformRegistersTheConfiguredValues) {
    halvo::app::Options options;
    options.dataDir = (dir / "data").string();
    options.configFile = write(
        "mine.json",
        R"({"server": {"scheme": "http", "dayHost": "localhost:8080", "apiHost": "127.0.0.1"}})");
    engine::Engine engine;
    halvo::app::GamePlatform platform(options);
    {
        // Lives only in this inner block, while the platform and the engine outlive it. The checks
        // after the block can therefore compare against both once the values are withdrawn.
        halvo::app::AttachedPlatform attached(platform, engine);
        const auto& c = Halvo::GameConfig::Current();
        // Built from the scheme and the day host, with the port kept: http and localhost:8080 give
        // this address.
        EXPECT_EQ(c.dailyUrl, "http://localhost:8080/gameday.php");
        EXPECT_EQ(c.apiUrl, "http://127.0.0.1/api.php");
        EXPECT_EQ(c.savePass, platform.config().string("save.passPhrase"));
        EXPECT_EQ(c.leaderboardIds.size(), 8u);
        EXPECT_EQ(engine.service<engine::Localization>(), &platform.localization());
        EXPECT_EQ(&Halvo::LocalSaveSystem::Instance().preferences(), &platform.preferences());
        EXPECT_EQ(platform.preferences().file(), dir / "data" / "preferences.json");
        EXPECT_GE(Halvo::ResourceLoader::Lines("lb_filler").size(), 200u);
    }
    EXPECT_TRUE(Halvo::GameConfig::Current().savePass.empty());
    EXPECT_EQ(engine.service<engine::Localization>(), nullptr);
    EXPECT_NE(&Halvo::LocalSaveSystem::Instance().preferences(), &platform.preferences());
    EXPECT_FALSE(Halvo::ResourceLoader::Text("lb_filler").has_value());
}

// The player's language choice is kept in the data folder and wins over the system's.
TEST_F(AppStart, LanguageChoiceSurvivesARestart) {
    halvo::app::Options options;
    options.dataDir = (dir / "data").string();
    {
        // This platform is gone before the next one is built, so the choice can only reach it
        // through the data folder.
        halvo::app::GamePlatform platform(options);
        ASSERT_TRUE(platform.localization().chooseLanguage("Français", platform.preferences()));
    }
    halvo::app::GamePlatform again(options);
    EXPECT_EQ(again.localization().currentCode(), "fr");
    engine::Engine engine;
    halvo::app::AttachedPlatform attached(again, engine);
    EXPECT_EQ(Halvo::Terms::Text("Common/Loading"), "Chargement…");
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // Keeps a copy of the old value before changing it, since setenv may invalidate the pointer
    // from getenv. A null value removes the variable instead.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // A variable that was not set before is removed again, not left as an empty one.
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Not copied, so the name must outlive this object; the literals used here do.
    const char* name_;
    std::optional<std::string> old_;
};

// On a first start the system's language decides.
TEST_F(AppStart, FirstStartFollowsTheSystemLanguage) {
    // LC_ALL outranks LC_MESSAGES, which outranks LANG. The first is therefore removed, and LANG
    // names another locale to show that the middle one decides.
    ScopedEnv all("LC_ALL", nullptr), messages("LC_MESSAGES", "fr_FR.UTF-8"), lang("LANG", "C");
    halvo::app::Options options;
    options.dataDir = (dir / "data").string();
    halvo::app::GamePlatform platform(options);
    EXPECT_EQ(platform.localization().currentLanguage(), "Français");
    engine::Engine engine;
    halvo::app::AttachedPlatform attached(platform, engine);
    EXPECT_EQ(Halvo::Terms::Text("keyword/Star_One"), "étoile");
}

TEST_F(AppStart, DataFolderThatIsAFileExitsWithCode1) {
    // Takes the very path that run passes as the data folder.
    std::string notAFolder = write("data", "a file");
    EXPECT_EQ(run({}), 1);
    EXPECT_NE(err.str().find(notAFolder + " exists but is not a folder"), std::string::npos)
        << err.str();
    // Reads the file back to show that the failed start did not replace or empty it.
    std::ifstream in(notAFolder);
    std::string content((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(content, "a file");
}
