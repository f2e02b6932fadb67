/*
 * Checks loading a JSON file of defaults with an optional override file on top, and reading typed
 * values by dotted path. The fixture writes both files into a temporary folder, loads them, and
 * looks at the values or at the ConfigError. The defaults also act as the pattern for the
 * override: it may change settings they contain, but not add new ones or change their kind.
 * Further tests cover repeated keys, number ranges, odd kinds of file and what error messages may
 * reveal.
 */
#include "engine/platform/Config.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "tests/platform/TempFolder.h"

using engine::Config;
using engine::ConfigError;

namespace {

// Holds a text, a whole number, a fraction, a boolean and a list, so the getters and the kind
// checks each have something to work on. Many tests below rely on these exact names and values.
const char* kDefaults = R"({
  "server": {"dayHost": "day.test", "retries": 3, "ratio": 0.5, "secure": true},
  "save": {"passPhrase": "defaultpass1"},
  "ids": ["a", "b"]
})";

class ConfigFiles : public ::testing::Test {
protected:
    std::filesystem::path write(const std::string& name, const std::string& text) {
        auto path = dir / name;
        // Binary mode keeps the bytes as given, which the cases with a byte order mark or an
        // invalid byte depend on.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // The message of the error a load gives, or "" when it loads.
    std::string loadError(const std::string& overrideText) {
        try {
            Config::load(write("defaults.json", kDefaults), write("mine.json", overrideText));
        } catch (const ConfigError& e) {
            return e.what();
        }
        return "";
    }
    TempFolder dir;
};

}  // namespace

TEST_F(ConfigFiles, DefaultsAloneGiveTypedValues) {
    Config c = Config::load(write("defaults.json", kDefaults));
    EXPECT_EQ(c.string("server.dayHost"), "day.test");
    EXPECT_EQ(c.integer("server.retries"), 3);
    EXPECT_DOUBLE_EQ(c.number("server.ratio"), 0.5);
    // A whole number can also be read through number(), while integer() does not take a fraction.
    EXPECT_DOUBLE_EQ(c.number("server.retries"), 3.0);
    EXPECT_TRUE(c.boolean("server.secure"));
    EXPECT_EQ(c.node("ids").size(), 2u);
    EXPECT_TRUE(c.has("save.passPhrase"));
    EXPECT_FALSE(c.has("save.other"));
    // Asking for a path that goes on below a text answers false and does not throw.
    EXPECT_FALSE(c.has("server.dayHost.deeper"));
}

TEST_F(ConfigFiles, OverrideReplacesOnlyWhatItNames) {
    auto defaults = write("defaults.json", kDefaults);
    auto mine = write("mine.json", R"({"server": {"dayHost": "localhost:8080", "ratio": 2}})");
    Config c = Config::load(defaults, mine);
    EXPECT_EQ(c.string("server.dayHost"), "localhost:8080");
    // The default is 0.5 and the override a plain 2: for a setting that holds a fraction, a whole
    // number is accepted as well.
    EXPECT_DOUBLE_EQ(c.number("server.ratio"), 2.0);
    EXPECT_EQ(c.integer("server.retries"), 3);
    EXPECT_EQ(c.sourceOf("server.dayHost"), mine.string());
    // The source is kept for each setting, not for the whole "server" object, although the
    // override names that object.
    EXPECT_EQ(c.sourceOf("server.retries"), defaults.string());
}

TEST_F(ConfigFiles, GettersNameTheKeyAndFileOnMisuse) {
    auto defaults = write("defaults.json", kDefaults);
    Config c = Config::load(defaults);
    try {
        c.integer("server.dayHost");
        FAIL() << "expected an error";
    } catch (const ConfigError& e) {
        EXPECT_EQ(e.file(), defaults.string());
        EXPECT_NE(e.problem().find("server.dayHost"), std::string::npos);
        EXPECT_NE(e.problem().find("whole number"), std::string::npos);
    }
    EXPECT_THROW(c.string("no.such"), ConfigError);
    EXPECT_THROW(c.boolean("server.retries"), ConfigError);
    // node() gave the list "ids" in the test above but refuses a single number.
    EXPECT_THROW(c.node("server.retries"), ConfigError);
}

struct BadOverride {
    const char* text;
    const char* problem;  // a part of the message
};

class ConfigBadOverride : public ConfigFiles, public ::testing::WithParamInterface<BadOverride> {};

TEST_P(ConfigBadOverride, IsAClearErrorNamingTheFile) {
    std::string message = loadError(GetParam().text);
    // The colon right after the file name checks that the message starts its explanation there,
    // and that the override is blamed, not the defaults.
    EXPECT_NE(message.find("mine.json: "), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().problem), std::string::npos) << message;
}

// The cases run from broken syntax, through unknown names and wrong kinds, to repeated keys. Kinds
// are not converted: "3" in quotes is no whole number, and neither is 2.5. The byte 0xFF cannot
// occur in UTF-8. A repeated object is refused even when its first copy is empty. The last number
// is 2^64, one more than 64 bits can hold.
INSTANTIATE_TEST_SUITE_P(
    Files, ConfigBadOverride,
    ::testing::Values(
        BadOverride{"{\n  \"server\": {\n    \"dayHost\": ,\n", "line 3, column"},
        BadOverride{"", "not valid JSON"}, BadOverride{"[1, 2]", "JSON object"},
        BadOverride{R"({"server": {"dayHst": "x"}})", "unknown setting \"server.dayHst\""},
        BadOverride{R"({"extra": 1})", "unknown setting \"extra\""},
        BadOverride{R"({"server": {"retries": "3"}})", "must be a whole number"},
        BadOverride{R"({"server": {"retries": 2.5}})", "must be a whole number"},
        BadOverride{R"({"server": "flat"})", "must be an object"},
        BadOverride{R"({"save": {"passPhrase": 12}})", "must be a text"},
        BadOverride{"{\"ids\": \"\xFF\"}", "not valid JSON"},
        BadOverride{R"({"server": {"dayHost": "a", "dayHost": "b"}})",
                    "setting \"server.dayHost\" is given twice"},
        BadOverride{R"({"save": {}, "save": {"passPhrase": "x"}})",
                    "setting \"save\" is given twice"},
        BadOverride{R"({"server": {"retries": 18446744073709551616}})", "must be a whole number"}));

TEST_F(ConfigFiles, KeysGivenTwiceInTheDefaultsAreRefusedToo) {
    // Between the two "b" keys of "a" lies a list whose object has a "b" of its own. Names must be
    // tracked per object, and the path must be back at "a.b" after the list.
    auto defaults = write("defaults.json", R"({"a": {"b": 1, "c": [{"b": 2}], "b": 3}})");
    try {
        Config::load(defaults);
        FAIL() << "expected an error";
    } catch (const ConfigError& e) {
        EXPECT_NE(e.problem().find("\"a.b\" is given twice"), std::string::npos) << e.what();
    }
    // The same name in different objects is no repetition.
    EXPECT_NO_THROW(Config::load(write("fine.json", R"({"a": {"b": 1}, "c": {"b": 1}})")));
}

TEST_F(ConfigFiles, WholeNumbersBeyondThirtyTwoBitsAreOutOfRangeNotWrapped) {
    auto defaults = write("defaults.json", kDefaults);
    // Cut to 32 bits, these would turn into -1, -1 and 2147483647, which look like ordinary
    // values.
    for (const char* big : {"18446744073709551615", "4294967295", "-2147483649"}) {
        SCOPED_TRACE(big);
        // Loading has to succeed, since a ConfigError here would fail the test. The range is
        // checked when the value is read as an integer.
        Config c = Config::load(
            defaults, write("mine.json", std::string(R"({"server": {"retries": )") + big + "}}"));
        EXPECT_THROW(c.integer("server.retries"), ConfigError);
    }
}

TEST_F(ConfigFiles, ALeadingByteOrderMarkIsSkipped) {
    Config c = Config::load(write("defaults.json", "\xEF\xBB\xBF" + std::string(kDefaults)));
    EXPECT_EQ(c.integer("server.retries"), 3);
}

TEST_F(ConfigFiles, SomethingElseThanAFileIsRefusedWithoutWaiting) {
    auto defaults = write("defaults.json", kDefaults);
    std::filesystem::create_directory(dir / "folder.json");
    // Opening a FIFO for reading normally blocks until a writer appears, and /dev/zero has no end.
    // The kind of file therefore has to be checked before any reading, or the test would hang.
    ASSERT_EQ(::mkfifo((dir / "fifo.json").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero.json");
    for (const char* name : {"folder.json", "fifo.json", "zero.json"}) {
        SCOPED_TRACE(name);
        try {
            Config::load(defaults, dir / name);
            FAIL() << "expected an error";
        } catch (const ConfigError& e) {
            EXPECT_NE(e.problem().find("is not a regular file"), std::string::npos) << e.what();
        }
    }
}

TEST_F(ConfigFiles, ErrorsNeverShowTheValue) {
    // A list where a text belongs forces an error about a sensitive setting. The message may name
    // its path but not repeat its content.
    std::string message = loadError(R"({"save": {"passPhrase": ["secret-marker"]}})");
    EXPECT_NE(message.find("save.passPhrase"), std::string::npos);
    EXPECT_EQ(message.find("secret-marker"), std::string::npos);
}

TEST_F(ConfigFiles, MissingFilesAreNamed) {
    try {
        Config::load(dir / "absent.json");
        FAIL() << "expected an error";
    } catch (const ConfigError& e) {
        EXPECT_NE(std::string(e.what()).find("absent.json: cannot be read"), std::string::npos);
    }
    // An override that was asked for but does not exist is an error; the defaults are not used
    // silently in its place.
    EXPECT_THROW(Config::load(write("defaults.json", kDefaults), dir / "nope.json"), ConfigError);
}
