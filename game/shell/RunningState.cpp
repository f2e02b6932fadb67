/*
 * Both constructors take Index from one shared counter, so construction order sets the numbers.
 */
#include "game/shell/RunningState.h"

namespace Halvo {

RunningState::RunningState() : Index(stateIndex++) {}

RunningState::RunningState(std::string stateName)
    : name(std::move(stateName)), Index(stateIndex++) {
    OnEnter.add([] {});
    OnExit.add([] {});
}

}  // namespace Halvo
