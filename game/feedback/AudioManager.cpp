#include "game/feedback/AudioManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/scene/Engine.h"
#include "game/feedback/VolumeSettings.h"

namespace Halvo {
namespace {

// The clip fields and the names of the synthesised sounds that fill them.
struct ClipSlot {
    const char* field;
    const char* library;
    // A pointer to the member, so one loop can fill or read the clip fields of an instance.
    engine::AudioClipPtr AudioManager::*member;
};

constexpr ClipSlot kSlots[] = {
    {"MusicMainMenu", "music_menu", &AudioManager::MusicMainMenu},
    {"MusicPlaying", "music_play", &AudioManager::MusicPlaying},
    {"MusicGameOver", "music_gameover", &AudioManager::MusicGameOver},
    {"UiConfirm", "ui_confirm", &AudioManager::UiConfirm},
    {"UiCancel", "ui_cancel", &AudioManager::UiCancel},
    {"UiError", "ui_error", &AudioManager::UiError},
    {"UiSelect", "ui_select", &AudioManager::UiSelect},
    {"UiClosePanel", "ui_close", &AudioManager::UiClosePanel},
    {"UiBack", "ui_back", &AudioManager::UiBack},
    {"UiOpenPanel", "ui_open", &AudioManager::UiOpenPanel},
    {"LevelUp", "levelup", &AudioManager::LevelUp},
    {"Lose", "lose", &AudioManager::Lose},
    {"Win", "win", &AudioManager::Win},
    {"Hurt", "hurt", &AudioManager::Hurt},
    {"ScorePop", "pop", &AudioManager::ScorePop},
    {"Beat", "beat", &AudioManager::Beat},
    {"Tick", "tick", &AudioManager::Tick},
    {"ChainMessage", "chain", &AudioManager::ChainMessage},
};

}  // namespace

void AudioManager::awake() {
    if (instance && instance != this) {
        engine().destroy(&gameObject());
        return;
    }
    instance = this;
    engine().setService<IAudioChannels>(this);
    engine::GameObject* root = &gameObject();
    while (root->parent())
        root = root->parent();
    engine().dontDestroyOnLoad(root);
}

void AudioManager::start() {
    // Without a callback to ask, music counts as switched on.
    MusicSetActive(isMusicActive ? isMusicActive() : true);
    VolumeSettings::ApplyTo(*this);
}

// Gives the music channel's level without the player's volume. It is read from the source once,
// before this class first scales it: with a level of 0.8 and a volume of 0.5 the source is set to
// 0.4, and reading that back as the level would make the next result 0.2. After the first music
// change, the level kept for the fades is used.
float AudioManager::musicLevel() {
    if (musicChangeStarted_)
        return initialMusicVolume;
    if (!musicBaseKnown_ && musicSource) {
        musicBase_ = musicSource->volume();
        musicBaseKnown_ = true;
    }
    return musicBase_;
}

void AudioManager::SetMusicVolume(float volume) {
    musicVolume_ = engine::clamp01(volume);
    if (!musicSource)
        return;
    // A fade under way multiplies by the new volume on its next step.
    if (!musicChangeStarted_ || !engine().scheduler().isRunning(musicChangeCurrent))
        musicSource->setVolume(musicLevel() * musicVolume_);
}

void AudioManager::SetEffectsVolume(float volume) {
    effectsVolume_ = engine::clamp01(volume);
    if (!efxSource)
        return;
    // Read once for the same reason as the music level: afterwards the source holds the scaled
    // value.
    if (!efxBaseKnown_) {
        efxBase_ = efxSource->volume();
        efxBaseKnown_ = true;
    }
    efxSource->setVolume(efxBase_ * effectsVolume_);
}

AudioManager::~AudioManager() {
    if (instance == this)
        instance = nullptr;
}

void AudioManager::onDestroy() {
    if (instance == this)
        instance = nullptr;
    if (engine().service<IAudioChannels>() == this)
        engine().setService<IAudioChannels>(nullptr);
}

void AudioManager::useClips(const engine::ClipLibrary& library) {
    for (const ClipSlot& s : kSlots)
        this->*s.member = library.find(s.library);
}

// Looks up by field name and not by library name: "ScorePop" finds its clip, "pop" gives null.
engine::AudioClipPtr AudioManager::clipNamed(const std::string& name) const {
    for (const ClipSlot& s : kSlots) {
        if (name == s.field)
            return this->*s.member;
    }
    return nullptr;
}

void AudioManager::MusicSetActive(bool on) {
    if (musicSource)
        musicSource->setMute(!on);
}

void AudioManager::MusicMuteToggle() {
    if (musicSource)
        musicSource->setMute(!musicSource->mute());
}

void AudioManager::Play(const engine::AudioClipPtr& clip) {
    if (!efxSource)
        return;
    efxSource->setClip(clip);
    efxSource->play();
}

void AudioManager::RandomizeSfx(const std::vector<engine::AudioClipPtr>& clips) {
    if (!efxSource || clips.empty())
        return;
    auto& rnd = engine().random();
    int index = rnd.range(0, static_cast<int>(clips.size()));
    // Set before Play, so the clip starts at the chosen pitch.
    efxSource->setPitch(rnd.range(lowPitchRange, highPitchRange));
    Play(clips[static_cast<std::size_t>(index)]);
}

void AudioManager::SetAsMusic(const engine::AudioClipPtr& clip) {
    // A running fade has left the source at some volume in between, so the level is taken only at
    // the first change and kept for later ones.
    if (musicChangeStarted_) {
        stopRoutine(musicChangeCurrent);
    } else if (musicSource) {
        // The channel's own level: the player's volume applies on top of it.
        initialMusicVolume = musicBaseKnown_ ? musicBase_ : musicSource->volume();
    }
    musicChangeStarted_ = true;
    musicChangeCurrent = startRoutine(FadeInOut(musicSource, clip, 1));
}

engine::Routine AudioManager::FadeInOut(engine::AudioSource* source, engine::AudioClipPtr clip,
                                        float d) {
    if (!source)
        co_return;
    // The source can be destroyed while the routine waits between frames; the handle then reads
    // null, which is why it is tested after each wait.
    engine::Handle<engine::AudioSource> src(source);
    const engine::Clock& clock = engine().clock();
    double half = d * 0.5, now = clock.fixedTime();
    double first = now + half, last = now + d;
    // Falls from 1 to 0 over one half of the fade: with 0.25 s left of 0.5 s it gives 0.5. A fade
    // of no length gives 0 instead of dividing by zero.
    auto factor = [half](double remaining) {
        return half > 0 ? engine::clamp01(static_cast<float>(remaining / half)) : 0.0f;
    };
    while (src && clock.fixedTime() <= first) {
        src->setVolume(initialMusicVolume * musicVolume_ * factor(first - clock.fixedTime()));
        co_await engine::nextFrame();
    }
    if (!src)
        co_return;
    // The clip changes between the two halves, when the old music has faded down.
    src->setClip(clip);
    src->play();
    while (src && clock.fixedTime() <= last) {
        // The same factor turned round, so the volume rises: 0.25 s before the end of a one-second
        // fade it is at half.
        const float k = std::max(0.0f, 1 - factor(last - clock.fixedTime()));
        src->setVolume(initialMusicVolume * musicVolume_ * k);
        co_await engine::nextFrame();
    }
    // The last step can fall short of the end, so the full level is set here.
    if (src)
        src->setVolume(initialMusicVolume * musicVolume_);
}

AudioManager& BuildAudioManager(engine::Engine& e, const engine::ClipLibrary& clips) {
    engine::GameObject* o = e.createObject("AudioManager");
    e.beginConstruction();
    auto* manager = o->addComponent<AudioManager>();
    manager->efxSource = o->addComponent<engine::AudioSource>();
    manager->musicSource = o->addComponent<engine::AudioSource>();
    manager->musicSource->setLoop(true);
    manager->musicSource->setVolume(0.6f);
    e.endConstruction();
    manager->useClips(clips);
    manager->SetAsMusic(manager->MusicPlaying);
    return *manager;
}

}  // namespace Halvo
