#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/sched/Routine.h"

namespace Halvo {

/// The beat: a sound played once per beat of the tempo, on game time, at a pitch that rises
/// with the tempo (1 at pitchIsOneAtBpm, + pitchAlterationPerBpm per beat per minute above).
class SoundBpm : public engine::Component {
public:
    float pitchAlterationPerBpm = 0.1f;
    int pitchIsOneAtBpm = 90;
    /// The beat clip.
    std::string audioSource = "Beat";
    int bpm = 60;
    bool play = false;
    float delay = 1;
    float pitch = 1;
    /// Beats played so far.
    int beatsPlayed = 0;

    int Bpm() const { return bpm; }
    /// Sets the tempo, the delay between beats (60 ÷ v, tempos below 1 count as 1) and the pitch.
    void Bpm(int v);
    bool Play() const { return play; }
    /// On starts the beat loop, off stops it; writing the current value does nothing.
    void Play(bool on);

    void awake() override;
    void onDisable() override;

private:
    engine::Routine beatLoop();
    engine::RoutineId loop_ = 0;
};

}  // namespace Halvo
