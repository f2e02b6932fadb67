#pragma once

#include <string>

#include "engine/core/Event.h"

namespace Halvo {

using RunningStateEventType = engine::Event<>;

/// One application state: its name, a running index and its enter and exit events.
class RunningState {
public:
    /// A named state; its events start with one empty handler each, so neither is ever empty.
    explicit RunningState(std::string stateName);
    /// An unnamed record: only the index is set.
    RunningState();

    std::string name;
    int Index = 0;
    RunningStateEventType OnEnter;
    RunningStateEventType OnExit;

    /// Counts every record ever constructed; the first state machine's get 0 to 7.
    static inline int stateIndex = 0;
};

}  // namespace Halvo
