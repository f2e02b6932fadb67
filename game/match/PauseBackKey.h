#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Halvo {

class MatchHudBinder;

/// The back key while the match is paused walks back out of the pause: it closes the quit
/// question when that is open, else it resumes. A press that paused the match in this frame
/// is left alone, so one press pauses and the next resumes.
class PauseBackKey : public engine::Component {
public:
    engine::Handle<MatchHudBinder> binder;
    engine::Handle<engine::GameObject> quitQuestion;

    void lateUpdate() override;

private:
    bool wasPaused_ = false;
};

}  // namespace Halvo
