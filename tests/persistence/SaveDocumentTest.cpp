#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "game/persistence/SaveDocument.h"

using Halvo::SaveDocument;

namespace {

std::string nested(int levels, const std::string& inner = "1") {
    return "{\"x\":" + std::string(levels - 1, '[') + inner + std::string(levels - 1, ']') + "}";
}

struct ParseCase {
    const char* name;
    std::string text;
    const char* problem;  // a part of the problem; empty: the document is read
};

class SaveDocumentParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(SaveDocumentParse, SaysWhatIsWrongBeforeAnyRecursiveStep) {
    const SaveDocument::Read read = SaveDocument::parse(GetParam().text);
    const std::string expected = GetParam().problem;
    if (expected.empty()) {
        EXPECT_TRUE(read.ok()) << read.problem;
        EXPECT_TRUE(read.doc.is_object());
    } else {
        EXPECT_NE(read.problem.find(expected), std::string::npos) << read.problem;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SaveDocumentParse,
    ::testing::Values(
        ParseCase{"AnObject", R"({"version":3})", ""},
        ParseCase{"AnArray", "[1,2,3]", "it is a JSON array, not a JSON object"},
        ParseCase{"ANumber", "42", "it is a JSON number, not a JSON object"},
        ParseCase{"AText", "\"save\"", "it is a JSON text, not a JSON object"},
        ParseCase{"ABoolean", "true", "it is a JSON true or false, not a JSON object"},
        ParseCase{"Null", "null", "it is a JSON null, not a JSON object"},
        ParseCase{"NotJson", "{ nope", "it is not valid JSON"},
        ParseCase{"AsDeepAsAllowed", nested(SaveDocument::kMaxNesting), ""},
        ParseCase{"OneLevelTooDeep", nested(SaveDocument::kMaxNesting + 1), "nested more than 32"},
        ParseCase{"AHundredThousandLevels", nested(100000), "nested more than 32"},
        ParseCase{"BracketsInTextDoNotCount",
                  "{\"x\":\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"}",
                  ""},
        ParseCase{"UnclosedDeepText", std::string(100000, '['), "nested more than 32"}),
    [](const auto& info) { return std::string(info.param.name); });

struct VersionCase {
    const char* name;
    std::string document;
    const char* problem;
};

class SaveDocumentVersion : public ::testing::TestWithParam<VersionCase> {};

TEST_P(SaveDocumentVersion, AcceptsOnlyAWholeNumberInItsRange) {
    const nlohmann::json doc = nlohmann::json::parse(GetParam().document);
    const std::string problem = SaveDocument::versionProblem(doc, 2);
    const std::string expected = GetParam().problem;
    if (expected.empty())
        EXPECT_EQ(problem, "");
    else
        EXPECT_NE(problem.find(expected), std::string::npos) << problem;
}

INSTANTIATE_TEST_SUITE_P(
    Documents, SaveDocumentVersion,
    ::testing::Values(VersionCase{"Two", R"({"version":2})", ""},
                      VersionCase{"TheHighest", R"({"version":2147483646})", ""},
                      VersionCase{"NoRoomForTheNextWrite", R"({"version":2147483647})",
                                  "is 2147483647; it must be a whole number from 2 to 2147483646"},
                      VersionCase{"One", R"({"version":1})", "is 1"},
                      VersionCase{"Negative", R"({"version":-5})", "is -5"},
                      VersionCase{"Text", R"({"version":"x"})", "is a JSON text"},
                      VersionCase{"AFraction", R"({"version":3.5})", "is a JSON number"},
                      VersionCase{"AboveTwoToThe63", R"({"version":9223372036854775808})",
                                  "is above 2147483646"},
                      VersionCase{"BeyondAnyInteger", R"({"version":1e30})", "is a JSON number"},
                      VersionCase{"Missing", R"({"buildVersion":"1"})", "has no \"version\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveDocument, AnOutsideDocumentNeedsEveryMember) {
    const std::vector<std::string> members = {"version", "IapMoney"};
    EXPECT_TRUE(SaveDocument::checkOutside(R"({"version":0,"IapMoney":{}})", members).ok());
    EXPECT_EQ(SaveDocument::checkOutside(R"({"version":3})", members).problem,
              "the member \"IapMoney\" is missing");
    EXPECT_NE(SaveDocument::checkOutside(R"({"version":2147483647,"IapMoney":{}})", members)
                  .problem.find("2147483646"),
              std::string::npos);
}

}  // namespace
