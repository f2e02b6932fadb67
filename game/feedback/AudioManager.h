#pragma once

#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/sched/Routine.h"
#include "game/services/AudioChannels.h"

namespace engine {
class AudioSource;
class Engine;
class ClipLibrary;
}  // namespace engine

namespace Halvo {

/// The game's two sound channels, effects and music, and the named clips the rest of the
/// game plays. One for the whole run: it survives scene loads; a later copy removes itself.
class AudioManager : public engine::Component, public IAudioChannels {
public:
    static inline AudioManager* instance = nullptr;
    static AudioManager* Instance() { return instance; }
    /// Where the music setting is read before the first frame; unset means on.
    static inline std::function<bool()> isMusicActive;

    engine::AudioSource* efxSource = nullptr;
    engine::AudioSource* musicSource = nullptr;
    float lowPitchRange = 0.95f;
    float highPitchRange = 1.05f;
    float initialMusicVolume = 0;
    engine::RoutineId musicChangeCurrent = 0;

    engine::AudioClipPtr MusicMainMenu, MusicPlaying, MusicGameOver;
    engine::AudioClipPtr UiConfirm, UiCancel, UiError, UiSelect, UiClosePanel;
    engine::AudioClipPtr UiBack, UiOpenPanel;
    engine::AudioClipPtr LevelUp, Lose, Win, Hurt;
    /// The match's own sounds: the floating score's pop, the beat, the dock's tick and the
    /// chain message.
    engine::AudioClipPtr ScorePop, Beat, Tick, ChainMessage;

    /// Fills the named clips from the synthesised library (missing names stay empty).
    void useClips(const engine::ClipLibrary& library);
    /// The named clip ("Hurt", "Win", "MusicPlaying", ...), or null.
    engine::AudioClipPtr clipNamed(const std::string& name) const override;

    /// The player's music volume, 0..1 (VolumeSettings), on top of the music channel's own
    /// level: the channel plays at its level × this, fades included.
    void SetMusicVolume(float volume);
    /// The player's effects volume, 0..1, on top of the effect channel's own level.
    void SetEffectsVolume(float volume);
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }

    void MusicSetActive(bool on);
    void MusicMuteToggle();
    /// Plays the clip on the effect channel, cutting off what plays there.
    void Play(const engine::AudioClipPtr& clip) override;
    /// Plays one of the clips at random at a random pitch between the two ranges; the pitch
    /// stays on the channel. An empty list plays nothing.
    void RandomizeSfx(const std::vector<engine::AudioClipPtr>& clips);
    /// Changes the music with a fade out and in over one second of game time.
    void SetAsMusic(const engine::AudioClipPtr& clip) override;
    engine::Routine FadeInOut(engine::AudioSource* source, engine::AudioClipPtr clip,
                              float durationInSeconds);

    /// An engine torn down without its destroy hooks must not leave the class-wide instance
    /// pointing at a freed manager.
    ~AudioManager() override;

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    float musicLevel();
    bool musicChangeStarted_ = false;
    float musicVolume_ = 1, effectsVolume_ = 1;
    // The channels' own levels, read the first time the player's volume is applied.
    float musicBase_ = 1, efxBase_ = 1;
    bool musicBaseKnown_ = false, efxBaseKnown_ = false;
};

/// Creates the run's sound manager with its effect and music channels, filled from `clips`,
/// playing the match's music. It survives scene loads.
AudioManager& BuildAudioManager(engine::Engine& engine, const engine::ClipLibrary& clips);

}  // namespace Halvo
