#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/runner/AimPlanner.h"
#include "app/runner/BoardView.h"
#include "app/runner/DockSteering.h"
#include "app/runner/FlyerMemory.h"
#include "engine/core/Random.h"
#include "engine/input/InputEvent.h"

namespace halvo::app {

/// The built-in player: a fair beginner. It looks at the board each frame as a player sees it
/// (the dock, the elements with their colours and numbers, the flying elements coming in) and turns
/// the dock with the same touches a player makes, so that the oldest flying element lands on the
/// best spot it can still reach: a group of its colour that it completes, or one it grows, or else
/// a low spot clear of other colours, never wholly outside the safe zone if that can be
/// helped. When the power control helps with a flying element, it taps it (see wantsPowerTap). Like
/// a person it notices each new flying element only after a short reaction time, drawn from its own
/// seeded random source, so a seed decides the whole game.
class Autoplayer : public engine::InputSource {
public:
    /// `screen` in pixels, the size of the screen the touches go to.
    Autoplayer(std::uint32_t seed, engine::Vec2 screen);

    void poll(double realTime, std::vector<engine::InputEvent>& out) override;

    /// Real seconds it takes to notice a new flying element, drawn per flying element in this
    /// range.
    float reactionMin = 0.03f, reactionMax = 0.06f;

private:
    /// The flying element the player is dealing with at `now`, once it has noticed it.
    const Flyer* flyerInSight(const BoardSnapshot& board, double now);
    /// The turn that readies the board while no flying element is in sight.
    float idleTurn(const BoardSnapshot& board, const TurnReach& reach);
    TurnReach reachOf(const BoardSnapshot& board, float frameSeconds) const;
    /// Starts a tap on the power control for the flying element if it helps; true while a tap is
    /// under way (the finger is then not the dock's).
    bool tapPower(const BoardSnapshot& board, const Flyer& flyer, const Aim& aim, double now,
                  std::vector<engine::InputEvent>& out);
    /// Lifts the tapping finger once the tap has lasted; true while it is down.
    bool tapping(std::vector<engine::InputEvent>& out);
    void noteDockMotion(const BoardSnapshot& board, double now);
    SteeringView viewOf(const BoardSnapshot& board, float frameSeconds) const;

    engine::Vec2 screen_;
    engine::RandomSource random_;
    DockSteering steering_;
    FlyerMemory memory_;
    std::optional<float> idleTarget_;  // the dock angle that readies the board
    long idleContent_ = 0;
    long framesToIdleReview_ = 0;
    std::optional<int> flyerId_;
    double noticedAt_ = 0;
    std::optional<float> target_;  // the dock angle aimed at for the flying element in sight
    double lastPoll_ = 0;
    int tapFramesLeft_ = 0;
    engine::Vec2 tapAt_;
    std::optional<int> tappedFor_;  // the flying element the last tap was for
    float lastDockAngle_ = 0;
    double dockStillSince_ = 0;
};

}  // namespace halvo::app
