/*
 * Checks the decision to tap a power-up, given a board and the landing aimed at. Each table row
 * becomes a test that puts a power and a number of elements on a board, then compares the answer
 * of wantsPowerTap.
 */
#include "app/runner/PowerUse.h"

#include <gtest/gtest.h>

#include "app/runner/LandingValue.h"

using halvo::app::Aim;
using halvo::app::BoardSnapshot;
using halvo::app::TapPower;
using halvo::app::wantsPowerTap;

namespace {

struct TapCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    TapPower power;
    Aim aim;
    std::size_t elements;
    bool taps;
};

class PowerUse : public testing::TestWithParam<TapCase> {};

constexpr float kDanger = halvo::app::kDangerousLanding;
constexpr float kComplete = halvo::app::kCompletingLanding;

}  // namespace

TEST_P(PowerUse, TapsOnlyWhenThePowerHelpsThisFlyer) {
    const TapCase& c = GetParam();
    BoardSnapshot board;
    board.power = c.power;
    // The elements keep their default values; the rows vary just how many there are.
    board.elements.resize(c.elements);
    EXPECT_EQ(wantsPowerTap(board, c.aim), c.taps);
}

// Neighbouring rows differ in one thing. A landing of kDanger - 50 is worth a removal, one of -200
// is not. A completing landing is hurried at 0.2 but not at 15, and not with 30 elements instead
// of 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, PowerUse,
    testing::Values(
        TapCase{"NoPower", TapPower::None, {0, kDanger}, 8, false},
        TapCase{"RemoveALifeCost", TapPower::RemoveFlyer, {0, kDanger - 50}, 8, true},
        TapCase{"KeepAnOrdinaryLanding", TapPower::RemoveFlyer, {0, -200}, 8, false},
        TapCase{"KeepACompletion", TapPower::RemoveFlyer, {0, kComplete}, 8, false},
        TapCase{"HurryASetCompletion", TapPower::HurryFlyer, {0.2f, kComplete}, 8, true},
        TapCase{"WaitForTheDock", TapPower::HurryFlyer, {15, kComplete}, 8, false},
        TapCase{"NoHurryOnAFullBoard", TapPower::HurryFlyer, {0, kComplete}, 30, false},
        TapCase{"NoHurryForLessThanACompletion", TapPower::HurryFlyer, {0, 300}, 8, false}),
    [](const testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });
