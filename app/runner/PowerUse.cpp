#include "app/runner/PowerUse.h"

#include <cmath>

#include "app/runner/LandingValue.h"

namespace halvo::app {
namespace {

// The dock counts as set when the turn left is below this.
constexpr float kSetTurn = 1;
// Hurrying brings the next flying element at once: only while the board holds fewer elements than
// this.
constexpr std::size_t kRoomyBoard = 12;

}  // namespace

bool wantsPowerTap(const BoardSnapshot& board, const Aim& aim) {
    switch (board.power) {
        case TapPower::RemoveFlyer:
            return aim.value <= kDangerousLanding;
        case TapPower::HurryFlyer:
            return aim.value >= kCompletingLanding && std::fabs(aim.turn) < kSetTurn &&
                   board.elements.size() < kRoomyBoard;
        case TapPower::None:
            break;
    }
    return false;
}

}  // namespace halvo::app
