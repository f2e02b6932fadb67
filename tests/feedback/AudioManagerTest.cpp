/*
 * Runs an AudioManager with two audio sources on an engine that has an AudioSystem and synthesised
 * clips. The tests call the manager directly or through AudioManagerMatchAudio, which is built
 * from the engine alone, and read the results from the sources. Music changes happen over ticks,
 * so those tests sample the volume and clip along the way.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/FeedbackServices.h"
#include "tests/feedback/FeedbackFixture.h"

using namespace Halvo;
using feedback_test::FeedbackFixture;
using feedback_test::kFrame;

namespace {

class AudioManagerTest : public FeedbackFixture {
protected:
    void SetUp() override {
        e.addSystem(&audio);
        engine::ClipSynth::addAll(audio.clips());
        engine::GameObject* o = make("AudioManager");
        // Both sources are assigned before endConstruction(), so the manager's wiring is complete
        // when construction closes. The clips are handed over afterwards, once the manager is set
        // up.
        e.beginConstruction();
        manager = o->addComponent<AudioManager>();
        manager->efxSource = o->addComponent<engine::AudioSource>();
        manager->musicSource = o->addComponent<engine::AudioSource>();
        manager->musicSource->setLoop(true);
        manager->musicSource->setVolume(0.8f);
        e.endConstruction();
        manager->useClips(audio.clips());
    }
    void TearDown() override {
        // The objects go first, while the audio system is still registered. The system must then
        // leave the engine because audio, a member of this derived class, is destroyed before the
        // engine in the base class, which was given its address.
        FeedbackFixture::TearDown();
        e.removeSystem(&audio);
    }

    engine::AudioSystem audio{e, false};
    AudioManager* manager = nullptr;
};

}  // namespace

TEST_F(AudioManagerTest, FillsEveryNamedClipFromTheSynthesisedSounds) {
    for (const char* name :
         {"MusicMainMenu", "MusicPlaying", "MusicGameOver", "UiConfirm", "UiCancel", "UiError",
          "UiSelect", "UiClosePanel", "UiBack", "UiOpenPanel", "LevelUp", "Lose", "Win", "Hurt",
          "ScorePop", "Beat", "Tick", "ChainMessage"}) {
        EXPECT_NE(manager->clipNamed(name), nullptr) << name;
    }
    EXPECT_EQ(manager->clipNamed("Nothing"), nullptr);
}

TEST_F(AudioManagerTest, APlayCutsTheEffectBefore) {
    manager->Play(manager->Win);
    manager->Play(manager->Hurt);
    EXPECT_EQ(manager->efxSource->clip(), manager->Hurt);
    EXPECT_TRUE(manager->efxSource->isPlaying());
}

TEST_F(AudioManagerTest, RandomEffectsStayWithinThePitchRange) {
    // The pitch is random, so twenty draws give a value outside the range a fair chance to show.
    for (int i = 0; i < 20; ++i) {
        manager->RandomizeSfx({manager->UiSelect, manager->UiConfirm});
        float p = manager->efxSource->pitch();
        EXPECT_GE(p, 0.95f);
        EXPECT_LE(p, 1.05f);
    }
    manager->RandomizeSfx({});  // nothing to choose from: nothing happens
}

TEST_F(AudioManagerTest, MusicMuteFollowsTheSettingAndToggleTwiceChangesNothing) {
    AudioManager::isMusicActive = [] { return false; };
    e.tick(kFrame);
    // The hook is static and would carry over into later tests, so it is put back as soon as the
    // one tick has read it.
    AudioManager::isMusicActive = nullptr;
    EXPECT_TRUE(manager->musicSource->mute());
    manager->MusicMuteToggle();
    manager->MusicMuteToggle();
    EXPECT_TRUE(manager->musicSource->mute());
    manager->MusicSetActive(true);
    EXPECT_FALSE(manager->musicSource->mute());
}

TEST_F(AudioManagerTest, MusicChangeFadesOutSwitchesAndFadesBackIn) {
    e.tick(kFrame);
    manager->SetAsMusic(manager->MusicPlaying);
    EXPECT_FLOAT_EQ(manager->initialMusicVolume, 0.8f);
    // The change is a 0.5 s fade out followed by a 0.5 s fade in. At 0.25 s the volume is half of
    // 0.8, and the new clip must not be set yet, or it would be heard cutting in during the fade.
    run(0.25f);
    EXPECT_NEAR(manager->musicSource->volume(), 0.4f, 0.06f);
    EXPECT_EQ(manager->musicSource->clip(), nullptr);
    run(0.3f);
    EXPECT_EQ(manager->musicSource->clip(), manager->MusicPlaying);
    EXPECT_TRUE(manager->musicSource->isPlaying());
    // 1.15 s in total, past both halves, so the volume must be back at exactly the level it had
    // before.
    run(0.6f);
    EXPECT_FLOAT_EQ(manager->musicSource->volume(), 0.8f);
}

TEST_F(AudioManagerTest, ASecondChangeStopsTheFirstAndKeepsTheFirstVolume) {
    e.tick(kFrame);
    manager->SetAsMusic(manager->MusicMainMenu);
    run(0.2f);
    float partWay = manager->musicSource->volume();
    EXPECT_LT(partWay, 0.8f);
    // At 0.2 s the volume is near 0.8 * 0.6 = 0.48. If the second change recorded that as the
    // level to return to, the music would stay quieter after each interrupted change.
    manager->SetAsMusic(manager->MusicGameOver);
    EXPECT_FLOAT_EQ(manager->initialMusicVolume, 0.8f);  // not the faded volume
    e.tick(kFrame);
    EXPECT_GT(manager->musicSource->volume(), partWay);  // jumped back up
    run(1.1f);
    EXPECT_EQ(manager->musicSource->clip(), manager->MusicGameOver);
    EXPECT_FLOAT_EQ(manager->musicSource->volume(), 0.8f);
}

TEST_F(AudioManagerTest, APausedGameHoldsTheFade) {
    e.tick(kFrame);
    manager->SetAsMusic(manager->MusicPlaying);
    run(0.2f);
    float v = manager->musicSource->volume();
    e.clock().setTimeScale(0);
    // A full second of frames at time scale 0 leaves the volume untouched, so the fade counts game
    // time rather than real time.
    run(1.0f);
    EXPECT_FLOAT_EQ(manager->musicSource->volume(), v);
    e.clock().setTimeScale(1);
}

TEST_F(AudioManagerTest, OnlyTheFirstManagerStaysAndItSurvivesSceneLoads) {
    engine::GameObject* copy = make("copy");
    // The surplus manager destroys its object inside addComponent, without waiting for a tick. The
    // raw pointer copy is dangling after that call, which is why the check goes through a handle.
    engine::Handle<engine::GameObject> h(copy);
    copy->addComponent<AudioManager>();
    EXPECT_FALSE(h);
    EXPECT_EQ(AudioManager::Instance(), manager);
    EXPECT_TRUE(manager->gameObject().survivesSceneLoad());
}

TEST_F(AudioManagerTest, TheMatchReachesItThroughItsAudioService) {
    AudioManagerMatchAudio service(e);
    service.playEffect("Hurt");
    EXPECT_EQ(manager->efxSource->clip(), manager->Hurt);
    service.setMusicPitch(0.5f);
    EXPECT_FLOAT_EQ(service.musicPitch(), 0.5f);
    service.vibrate();
    EXPECT_EQ(audio.vibration().requests(), 1);
    service.playEffect("NoSuchClip");  // ignored
    EXPECT_EQ(manager->efxSource->clip(), manager->Hurt);
}

TEST_F(AudioManagerTest, EffectsAtAPitchPlayTheMatchSoundsByName) {
    AudioManagerMatchAudio service(e);
    service.playEffectAtPitch("ChainMessage", 1.3f);
    EXPECT_EQ(manager->efxSource->clip(), manager->ChainMessage);
    EXPECT_FLOAT_EQ(manager->efxSource->pitch(), 1.3f);
    // A plain effect must put the pitch back to 1, or the 1.3 of the sound before would carry
    // over, as both use the same source.
    service.playEffect("Beat");
    EXPECT_EQ(manager->efxSource->clip(), manager->Beat);
    EXPECT_FLOAT_EQ(manager->efxSource->pitch(), 1);
}
