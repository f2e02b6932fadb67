#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "engine/platform/PreferencesFormat.h"

using engine::PreferencesFormat;

namespace {

std::string fileWith(const std::string& number) {
    return R"({"format":"halvo-preferences","version":1,"values":{"n":)" + number + "}}";
}

struct NumberCase {
    const char* name;
    std::string number;
    bool kept;  // read as a value (else skipped as damaged)
};

class PreferencesNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(PreferencesNumber, IsReadOnlyWhenItHasAStoredFormAndWritesBackTheSame) {
    const PreferencesFormat::Parsed first = PreferencesFormat::parse(fileWith(GetParam().number));
    ASSERT_TRUE(first.readable);
    EXPECT_EQ(first.values.count("n"), GetParam().kept ? 1u : 0u);
    EXPECT_EQ(first.skipped, GetParam().kept ? 0 : 1);
    const PreferencesFormat::Parsed again =
        PreferencesFormat::parse(PreferencesFormat::serialise(first.values));
    EXPECT_EQ(again.problem, "") << "what was read writes out readable";
    EXPECT_EQ(again.values, first.values);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, PreferencesNumber,
    ::testing::Values(NumberCase{"AFloat", "0.25", true},
                      NumberCase{"TheLargestFloat", "3.4028234663852886e38", true},
                      NumberCase{"TheSmallestFloat", "-3.4028234663852886e38", true},
                      NumberCase{"ATinyFloat", "1e-44", true},
                      NumberCase{"BeyondTheFloatRange", "1e40", false},
                      NumberCase{"BeyondTheFloatRangeBelow", "-1e40", false},
                      NumberCase{"AnInteger", "2147483647", true},
                      NumberCase{"BeyondTheIntegers", "2147483648", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
