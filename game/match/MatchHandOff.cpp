#include "game/match/MatchHandOff.h"

#include "engine/scene/Engine.h"
#include "game/modes/Gamemode.h"

namespace Halvo {

void MatchHandOff::StageResult(bool isSuccess, int loseProgressPercent) {
    if (Gamemode* m = Gamemode::currentMode)
        m->StageResult(isSuccess, loseProgressPercent);
}

void MatchHandOff::SetHiscore(int score) {
    if (Gamemode* m = Gamemode::currentMode)
        m->SetHiscore(score);
}

void MatchHandOff::addPlayCount() {
    if (Gamemode* m = Gamemode::currentMode)
        ++m->playCount;
}

int MatchHandOff::consecutiveLoss() const {
    const Gamemode* m = Gamemode::currentMode;
    return m ? m->consecutiveLoss : 0;
}

int MatchHandOff::costToPlay() const {
    const Gamemode* m = Gamemode::currentMode;
    return m ? m->costToPlay : 0;
}

MatchHandOff& MatchHandOff::of(const engine::Engine& engine) {
    static MatchHandOff modeOnly;
    MatchHandOff* registered = engine.service<MatchHandOff>();
    return registered ? *registered : modeOnly;
}

}  // namespace Halvo
