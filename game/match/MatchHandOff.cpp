/*
 * Supplies the match's callbacks to its mode: a registered hand-off wins, otherwise a default
 * bound to the current mode is used.
 */
#include "game/match/MatchHandOff.h"

#include "game/modes/Gamemode.h"
#include "game/services/Services.h"

namespace Halvo {

// Each entry looks up currentMode when called, not when built, so one hand-off stays right after
// the mode changes.
MatchHandOff MatchHandOff::toCurrentMode() {
    MatchHandOff h;
    h.StageResult = [](bool isSuccess, int progress) {
        if (Gamemode* m = Gamemode::currentMode)
            m->StageResult(isSuccess, progress);
    };
    h.SetHiscore = [](int score) {
        if (Gamemode* m = Gamemode::currentMode)
            m->SetHiscore(score);
    };
    h.addPlayCount = [] {
        if (Gamemode* m = Gamemode::currentMode)
            ++m->playCount;
    };
    h.consecutiveLoss = [] {
        const Gamemode* m = Gamemode::currentMode;
        return m ? m->consecutiveLoss : 0;
    };
    h.costToPlay = [] {
        const Gamemode* m = Gamemode::currentMode;
        return m ? m->costToPlay : 0;
    };
    return h;
}

const MatchHandOff& MatchHandOff::current() {
    // Built once on first use; the registered service is looked up anew on each call.
    static const MatchHandOff modeOnly = toCurrentMode();
    const MatchHandOff* registered = Service<MatchHandOff>();
    return registered ? *registered : modeOnly;
}

}  // namespace Halvo
