#include "game/match/SoundBpm.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "game/services/GameServices.h"

namespace Halvo {

void SoundBpm::awake() {
    Bpm(60);
}

void SoundBpm::Bpm(int v) {
    bpm = v;
    // A tempo below one beat a minute has no beat to wait for: wait a minute.
    delay = 60.0f / static_cast<float>(std::max(v, 1));
    pitch = pitchAlterationPerBpm * static_cast<float>(v - pitchIsOneAtBpm) + 1;
}

void SoundBpm::Play(bool on) {
    if (on == play)
        return;
    play = on;
    if (on) {
        loop_ = startRoutine(beatLoop());
    } else {
        stopRoutine(loop_);
        loop_ = 0;
    }
}

void SoundBpm::onDisable() {
    // Disabling stops the loop; a later Play(true) starts it again.
    play = false;
    loop_ = 0;
}

engine::Routine SoundBpm::beatLoop() {
    while (play) {
        if (!audioSource.empty())
            matchServiceRefs().audio->playEffectAtPitch(audioSource, pitch);
        ++beatsPlayed;
        co_await engine::waitSeconds(delay);
    }
}

}  // namespace Halvo
