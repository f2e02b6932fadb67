/*
 * Checks sound from clip synthesis up to the components that play it, without needing a sound
 * device. Channels get a clock function, so a test moves time by changing a variable, while
 * AudioSource tests move it by ticking an Engine. Volume, pitch and mute are checked at their
 * limits, and missing clips or a missing audio system must lead to silence rather than errors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"
#include "engine/scene/Engine.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The samples all hold the constant 100, since only the length matters here: seconds times the
// clip's default sample rate, cut to a whole number.
AudioClipPtr clipOf(double seconds) {
    auto c = std::make_shared<AudioClip>();
    c->name = "test";
    c->samples.assign(static_cast<std::size_t>(seconds * c->sampleRate), 100);
    return c;
}

}  // namespace

TEST(ClipSynth, MakesEveryNamedClipDeterministicallyAndWithinRange) {
    ClipLibrary lib;
    ClipSynth::addAll(lib);
    for (const char* name : {"pop", "beat", "tick", "hurt", "win", "lose", "levelup", "chain",
                             "ui_confirm", "ui_cancel", "ui_error", "ui_select", "ui_open",
                             "ui_close", "ui_back", "music_menu", "music_play", "music_gameover"}) {
        AudioClipPtr c = lib.find(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_GT(c->duration(), 0.02) << name;
        // Comparing magnitudes lets a negative peak count as the loudest sample.
        auto loudest = std::max_element(c->samples.begin(), c->samples.end(),
                                        [](int a, int b) { return std::abs(a) < std::abs(b); });
        EXPECT_GT(std::abs(*loudest), 1000) << name << " is silent";
        // Making the clip again by name must give the same samples one for one, so any randomness
        // in the synthesis has to repeat exactly.
        EXPECT_EQ(ClipSynth::make(name).samples, c->samples) << name;
    }
    EXPECT_TRUE(ClipSynth::make("nothing").samples.empty());
}

TEST(ClipSynth, MusicLoopsLastWholeBars) {
    // 120 beats per minute, four bars of four beats: eight seconds.
    EXPECT_NEAR(ClipSynth::make("music_play").duration(), 8.0, 1e-3);
}

TEST(ClipSynth, ConversionClampsInsteadOfWrappingAround) {
    AudioClip c = ClipSynth::toClip("x", {2.0f, -3.0f, 0.5f});
    // 2.0 and -3.0 are first limited to 1 and -1, and the scale is 32767 on both sides, so -32768
    // does not appear. 0.5 × 32767 = 16383.5, which rounds to 16384.
    EXPECT_EQ(c.samples, (std::vector<std::int16_t>{32767, -32767, 16384}));
}

TEST(ClipLibrary, RefusesNamelessOrEmptyClips) {
    ClipLibrary lib;
    // Each of the three clips breaks one rule: no name, no samples, or a sample rate of zero. A
    // refused clip must not be stored either, hence the size check.
    EXPECT_FALSE(lib.add(AudioClip{"", 22050, {1}}));
    EXPECT_FALSE(lib.add(AudioClip{"a", 22050, {}}));
    EXPECT_FALSE(lib.add(AudioClip{"a", 0, {1}}));
    EXPECT_EQ(lib.size(), 0u);
}

TEST(SoundChannel, WithoutADeviceFollowsTheClipLengthAtItsPitch) {
    double now = 0;
    // The clock lambda reads `now` by reference, so each assignment below moves the channel's
    // time.
    SoundChannel ch(std::make_shared<AudioDevice>(false), [&] { return now; });
    EXPECT_FALSE(ch.isPlaying());
    ch.play();  // no clip yet: nothing
    EXPECT_FALSE(ch.isPlaying());
    ch.setClip(clipOf(1.0));
    ch.setPitch(2);
    ch.play();
    now = 0.4;
    EXPECT_TRUE(ch.isPlaying());
    now = 0.6;  // twice as fast: a one-second clip is over after half a second
    EXPECT_FALSE(ch.isPlaying());
    ch.setLoop(true);
    // This play starts at 0.6 on a clip that lasts half a second. At 100 it would be long over, so
    // only the loop flag can keep it playing.
    ch.play();
    now = 100;
    EXPECT_TRUE(ch.isPlaying());
    ch.stop();
    EXPECT_FALSE(ch.isPlaying());
}

TEST(SoundChannel, ClampsVolumeAndPitchAndKeepsMuteApart) {
    SoundChannel ch(nullptr, [] { return 0.0; });
    ch.setVolume(3);
    EXPECT_EQ(ch.volume(), 1);
    ch.setVolume(-1);
    EXPECT_EQ(ch.volume(), 0);
    ch.setPitch(-2);
    // Pitch has a floor of 0.01 rather than zero, so a clip's playing time, its length divided by
    // pitch, stays finite.
    EXPECT_FLOAT_EQ(ch.pitch(), 0.01f);
    ch.setVolume(0.5f);
    ch.setMute(true);
    // Muting leaves the stored volume alone, so the setting is still there when the mute is
    // lifted.
    EXPECT_EQ(ch.volume(), 0.5f);
    EXPECT_TRUE(ch.mute());
}

TEST(AudioSource, PlaysThroughTheEngineAudioSystemAndKeepsEarlierSettings) {
    Engine e;
    AudioSystem audio(e, false);
    e.addSystem(&audio);
    ClipSynth::addAll(audio.clips());
    auto* src = e.createObject("speaker")->addComponent<AudioSource>();
    // The pitch is set before there is a clip or any playback, and the last check shows that
    // neither resets it.
    src->setPitch(1.5f);
    src->setClip("pop");
    ASSERT_NE(src->clip(), nullptr);
    src->play();
    EXPECT_TRUE(src->isPlaying());
    for (int i = 0; i < 30; ++i)
        e.tick(kFrame);
    EXPECT_FALSE(src->isPlaying());  // a 0.09 s pop is long over after half a second
    EXPECT_FLOAT_EQ(src->pitch(), 1.5f);
    // audio is declared after e and so is destroyed first; it is taken out of the engine while
    // both still exist.
    e.removeSystem(&audio);
}

TEST(AudioSource, WithNoAudioSystemStaysSilentWithoutErrors) {
    Engine e;
    auto* src = e.createObject("speaker")->addComponent<AudioSource>(clipOf(0.5));
    // The source was created with a valid clip. Looking up an unknown name replaces it with none
    // instead of keeping the old one, so play has nothing to start.
    src->setClip("unknown");  // no library to look in: no clip
    EXPECT_EQ(src->clip(), nullptr);
    src->play();
    EXPECT_FALSE(src->isPlaying());
}

TEST(AudioSystem, GlobalVolumeIsClampedAndTheMusicChannelLoops) {
    AudioSystem audio(false);
    audio.setGlobalVolume(7);
    EXPECT_EQ(audio.globalVolume(), 1);
    // Both ends are tried: 7 comes back as 1 and -1 as 0.
    audio.setGlobalVolume(-1);
    EXPECT_EQ(audio.globalVolume(), 0);
    EXPECT_TRUE(audio.music().loop());
    EXPECT_FALSE(audio.hasDevice());
}

TEST(AudioSystem, OpensTheNullOutputOrRunsSilentlyButNeverFails) {
    // Tests run with ALSOFT_DRIVERS=null: there may or may not be a device; either way sound
    // calls must work.
    Engine e;
    AudioSystem audio(e, true);
    ClipSynth::addAll(audio.clips());
    auto ch = audio.makeChannel();
    ch->setClip(audio.clips().find("tick"));
    ch->play();
    // Only the state after stop is checked, because whether the tick is still sounding before it
    // could depend on the machine's device.
    ch->stop();
    EXPECT_FALSE(ch->isPlaying());
}

TEST(Vibration, CountsRequestsAndIgnoresEmptyOnes) {
    Vibration v;
    v.vibrate(0);
    v.vibrate(-5);
    v.vibrate(40);
    // Durations of 0 and -5 are not counted, which leaves the single request of 40.
    EXPECT_EQ(v.requests(), 1);
}
