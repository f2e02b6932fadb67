#include "game/match/PauseBackKey.h"

#include "engine/scene/Engine.h"
#include "game/match/MatchHudBinder.h"

namespace Halvo {

void PauseBackKey::lateUpdate() {
    const bool paused = MatchHudBinder::IsPaused(engine());
    if (paused && wasPaused_ && engine().input().backKeyDown()) {
        if (engine::GameObject* question = quitQuestion.get(); question && question->activeSelf())
            question->setActive(false);
        else if (MatchHudBinder* hud = binder.get())
            hud->SetPaused(false);
    }
    wasPaused_ = MatchHudBinder::IsPaused(engine());
}

}  // namespace Halvo
