/*
 * Checks the feedback a player sees and hears in a match: floating scores, ranked chain messages,
 * the beat sound and the finger marker. The shared fixture owns an engine and recording service
 * doubles, so a test builds one component, advances game time in fixed frames, then reads the
 * component's state or searches the call log for the sound it asked for. Several suites add tables
 * of cases to that fixture. SetUp registers the doubles before a test body creates its components.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/input/ScriptedInput.h"
#include "engine/scene/Engine.h"
#include "game/common/TextField.h"
#include "game/match/GGmessage.h"
#include "game/match/ScoreFloating.h"
#include "game/match/SoundBpm.h"
#include "game/match/TouchOnScreenSprite.h"
#include "game/services/GameServices.h"

using Halvo::GGmessage;
using Halvo::ScoreFloating;
using Halvo::SoundBpm;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct FeedbackFixture : ::testing::Test {
    engine::Engine e;
    Halvo::GameServices doubles = Halvo::GameServices::Recording();
    // Binds to the log held by doubles, so doubles has to stay declared before it: members are
    // initialized in declaration order.
    Halvo::ServiceCallLog& log = *doubles.log;

    void SetUp() override { doubles.registerIn(e); }
    // Rounds the duration to whole frames: 0.05 s is 3 ticks and 1.02 s is 61. The time reached
    // can be half a frame off, so checks around a deadline need a margin.
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(std::lround(s / kFrame)); ++i)
            e.tick(kFrame);
    }
};

// Builds the tree by hand: two children under the root, each with a text field, whose pointers are
// stored in the component so it can write both.
engine::Template scoreTemplate() {
    return {"score", [](engine::GameObject& root) {
                auto* s = root.addComponent<ScoreFloating>();
                auto* main = root.engine().createObject("Text", &root);
                auto* shadow = root.engine().createObject("Shadow", &root);
                s->mainText = main->addComponent<Halvo::TextField>();
                s->shadowText = shadow->addComponent<Halvo::TextField>();
            }};
}

}  // namespace

struct TextCase {
    int score;
    bool isSigned;
    const char* text;
};

class ScoreText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ScoreText, SignedPositiveScoresGetAPlus) {
    EXPECT_EQ(ScoreFloating::scoreText(GetParam().score, GetParam().isSigned), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScoreText,
                         ::testing::Values(TextCase{3, false, "3"}, TextCase{3, true, "+3"},
                                           TextCase{0, true, "0"}, TextCase{-4, true, "-4"},
                                           TextCase{25, false, "25"}));

TEST_F(FeedbackFixture, AFloatingScoreStandsInFrontOfTheBoardAndPlaysItsPop) {
    const engine::Color red{1, 0, 0, 1};
    // The two flags after the score are crit and signed, so this is a plain score with a plus. The
    // last two arguments are the pitch of the pop and the scale; the given z of 0 comes out as -6.
    ScoreFloating* s =
        ScoreFloating::createScore(e, scoreTemplate(), {1, 2, 0}, 7, false, true, red, 1.5f, 3);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->mainText->text(), "+7");
    EXPECT_EQ(s->shadowText->text(), "+7");
    EXPECT_EQ(s->transform().position(), (engine::Vec3{1, 2, -6}));
    EXPECT_EQ(s->transform().localScale(), (engine::Vec3{3, 3, 3}));
    EXPECT_EQ(s->critColor, red);
    EXPECT_TRUE(log.contains("effect ScorePop pitch 1.5"));
}

struct LifeCase {
    bool crit;
    float rise;
    float lifetime;
};

class ScoreLife : public FeedbackFixture, public ::testing::WithParamInterface<LifeCase> {};

TEST_P(ScoreLife, ItRisesThenGoesAwayAtTheEndOfItsAnimation) {
    ScoreFloating* s = ScoreFloating::createScore(e, scoreTemplate(), {0, 0, 0}, 25,
                                                  GetParam().crit, false, {1, 1, 0, 1}, 1, 1);
    ASSERT_NE(s, nullptr);
    s->runAnimation();
    // Handles are used because the object is destroyed when the animation ends: a handle then
    // tests false, whereas the raw pointer s would dangle.
    engine::Handle<engine::GameObject> object = &s->gameObject();
    engine::Handle<Halvo::TextField> text = s->mainText;
    seconds(1.0f);
    ASSERT_TRUE(object);
    EXPECT_NEAR(object->transform().localPosition().y, GetParam().rise, 1e-3);
    EXPECT_NEAR(object->transform().localPosition().x, 0, GetParam().crit ? 0.2 : 0.1);
    if (GetParam().crit)
        EXPECT_EQ(text->color(), (engine::Color{1, 1, 0, 1}));
    else
        EXPECT_EQ(text->color(), engine::Color::white());
    // Stops 0.05 s before the end of the lifetime, then steps 0.1 s to land 0.05 s past it, so
    // both an early and a late removal fail.
    seconds(GetParam().lifetime - 1.0f - 0.05f);
    EXPECT_TRUE(object);
    seconds(0.1f);
    EXPECT_FALSE(object);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScoreLife,
                         ::testing::Values(LifeCase{true, 0.6f, ScoreFloating::kCritDuration},
                                           LifeCase{false, 0.3f, ScoreFloating::kPlainDuration}));

namespace {

struct MessageFixture : FeedbackFixture {
    GGmessage* message = nullptr;
    Halvo::TextField* text = nullptr;
    void SetUp() override {
        FeedbackFixture::SetUp();
        auto* o = e.createObject("chain message");
        text = o->addComponent<Halvo::TextField>();
        message = o->addComponent<GGmessage>();
    }
    bool shown() const { return text->gameObject().activeSelf(); }
};

}  // namespace

TEST_F(MessageFixture, ARankedMessageShakesLongerAndSoundsHigherWithItsRank) {
    // For rank 3 the shake runs from 0.5 s to 3 s. The checks that follow are taken at about 0.3,
    // 1.05, 2.95 and 3.35 s after SetRank, the last one after the closing shrink.
    EXPECT_FLOAT_EQ(message->shakeDuration(3), 2.5f);
    message->SetRank({0, 1, 0, 1}, 3, std::string("Chain +10"));
    EXPECT_EQ(text->text(), "Chain +10");
    EXPECT_TRUE(shown());
    EXPECT_TRUE(log.contains("effect ChainMessage pitch 1.3"));
    EXPECT_FLOAT_EQ(message->transform().localScale().x, 0.01f);
    seconds(0.3f);
    EXPECT_NEAR(text->color().a, 1, 1e-3);  // faded in; the fade to 0.6 starts at 0.5 s
    seconds(0.75f);
    EXPECT_NEAR(message->transform().localScale().x, 1, 1e-3);
    EXPECT_NEAR(text->color().a, 0.6f, 1e-3);
    seconds(0.5f + 2.5f - 1.05f - 0.05f);  // the shake (from 0.5 s) still runs
    EXPECT_TRUE(shown());
    EXPECT_NEAR(text->color().a, 0.6f, 1e-3);
    seconds(0.3f + 0.1f);  // closing: shrink, then hide
    EXPECT_FALSE(shown());
    EXPECT_NEAR(message->transform().localRotation(), 0, 1e-3);
}

struct RankCase {
    int rank;
    const char* text;
};

class RankedMessage : public MessageFixture, public ::testing::WithParamInterface<RankCase> {};

TEST_P(RankedMessage, WithoutAMessageTheRankPicksTheText) {
    message->SetRank(GetParam().rank, std::nullopt);
    EXPECT_EQ(text->text(), GetParam().text);
}

// Ranks outside the table use its nearest end: 7 reads like 4, and -1 reads like 0.
INSTANTIATE_TEST_SUITE_P(Cases, RankedMessage,
                         ::testing::Values(RankCase{0, "Good"}, RankCase{2, "Impressive"},
                                           RankCase{4, "Fabulous"}, RankCase{7, "Fabulous"},
                                           RankCase{-1, "Good"}));

TEST_F(MessageFixture, HidingStopsTheMessageAtOnceAndANewCallStartsAfresh) {
    message->SetRank(1, std::nullopt);
    seconds(0.5f);
    message->HideText();
    EXPECT_FALSE(shown());
    seconds(3);
    EXPECT_FALSE(shown());  // the old sequences do not bring it back
    message->SetRank(2, std::string("Chain +5"));
    EXPECT_TRUE(shown());
    EXPECT_FLOAT_EQ(message->transform().localScale().x, 0.01f);
}

struct PitchCase {
    int bpm;
    float pitch;
    float delay;
};

class BeatPitch : public FeedbackFixture, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(BeatPitch, TheBeatFollowsTheTempo) {
    auto* beat = e.createObject("beat")->addComponent<SoundBpm>();
    beat->Bpm(GetParam().bpm);
    EXPECT_NEAR(beat->pitch, GetParam().pitch, 1e-5);
    EXPECT_NEAR(beat->delay, GetParam().delay, 1e-5);
}

// The pitch is linear in the tempo, 1 + (bpm - 90) / 10, so 60 gives 1 - 3 = -2. The delay is 60 /
// bpm with the tempo held to at least 1: 0 and -30 both wait 60 s although their pitches differ.
INSTANTIATE_TEST_SUITE_P(Cases, BeatPitch,
                         ::testing::Values(PitchCase{90, 1, 60.0f / 90}, PitchCase{100, 2, 0.6f},
                                           PitchCase{60, -2, 1}, PitchCase{0, -8, 60},
                                           PitchCase{-30, -11, 60}));

TEST_F(FeedbackFixture, TheBeatLoopPlaysOnGameTimeAndTakesNewTemposAtTheNextBeat) {
    auto* beat = e.createObject("beat")->addComponent<SoundBpm>();
    EXPECT_EQ(beat->Bpm(), 60);
    beat->Bpm(120);
    beat->Play(true);
    beat->Play(true);  // already on: no second loop
    EXPECT_EQ(beat->beatsPlayed, 1);
    seconds(1.02f);  // beats at 0, 0.5, 1.0
    EXPECT_EQ(beat->beatsPlayed, 3);
    EXPECT_TRUE(log.contains("effect Beat pitch 4"));
    beat->Bpm(60);
    seconds(0.5f);  // the wait in progress ends at 1.5
    EXPECT_EQ(beat->beatsPlayed, 4);
    // The new tempo puts the next beat 1 s after the one at 1.5 s: 0.9 s more stops near 2.4
    // without a beat, and another 0.2 s passes 2.5.
    seconds(0.9f);
    EXPECT_EQ(beat->beatsPlayed, 4);
    seconds(0.2f);
    EXPECT_EQ(beat->beatsPlayed, 5);
    // Frames still run at time scale 0 but game time stands still, so the pending wait makes no
    // progress.
    e.clock().setTimeScale(0);
    seconds(5);
    EXPECT_EQ(beat->beatsPlayed, 5);
    e.clock().setTimeScale(1);
    beat->Play(false);
    seconds(3);
    EXPECT_EQ(beat->beatsPlayed, 5);
}

TEST_F(FeedbackFixture, TheFingerMarkerShowsFollowsAndHides) {
    auto* marker = e.createObject("marker")->addComponent<Halvo::TouchOnScreenSprite>();
    std::vector<bool> changes;
    marker->visibilityChanged.add([&](bool on) { changes.push_back(on); });
    engine::ScriptedInput script(
        engine::ScriptedInput::parse("0.05 down 0.5 0.5\n0.1 move 0.75 0.25\n0.2 up 0.75 0.25\n"),
        e.input().screenSize());
    e.input().setSource(&script);
    e.tick(kFrame);
    EXPECT_TRUE(marker->cursorHidden);
    EXPECT_FALSE(marker->spriteShown);
    seconds(0.05f);
    EXPECT_TRUE(marker->spriteShown);
    seconds(0.06f);
    const engine::Vec3 p = marker->transform().position();
    EXPECT_NEAR(p.x, 1.40625f, 1e-4);  // a quarter of the screen width right of the centre
    // Script coordinates are fractions of the screen with y growing downwards, so 0.25 lies a
    // quarter of the height above the centre, 2.5 units.
    EXPECT_NEAR(p.y, 2.5f, 1e-4);
    EXPECT_FLOAT_EQ(p.z, 1);
    seconds(0.15f);
    EXPECT_FALSE(marker->spriteShown);
    // The move in between adds no entry: listeners are told only when the visibility flips.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}
