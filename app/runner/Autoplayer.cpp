#include "app/runner/Autoplayer.h"

#include <algorithm>
#include <cmath>

#include "app/runner/PowerUse.h"

namespace halvo::app {

using engine::InputEvent;

namespace {

constexpr float kFirstFrameSeconds = 1.0f / 60;
// A tap on the power control lasts this many frames: well within its hold time.
constexpr int kTapFrames = 3;
// A dragging finger is lifted for a tap only once the dock has stood still this long (real
// seconds), or the dock would spin on after the release.
constexpr double kStillBeforeLift = 0.3;
// While nothing flies, the board readied for the next flying element is worked out again when what
// is on it changes, and at least this often as the elements settle.
constexpr long kIdleReviewFrames = 30;

// Changes when an element comes, goes or joins a group.
long contentOf(const BoardSnapshot& board) {
    long sum = static_cast<long>(board.elements.size()) * 1000;
    for (const BoardElement& e : board.elements)
        sum += e.groupSum + (e.docked ? 100 : 0);
    return sum;
}

}  // namespace

Autoplayer::Autoplayer(std::uint32_t seed, engine::Vec2 screen)
    : screen_(screen), random_(seed ^ 0x5eed5eedu) {}

void Autoplayer::poll(double realTime, std::vector<InputEvent>& out) {
    const float frame =
        lastPoll_ > 0 ? static_cast<float>(realTime - lastPoll_) : kFirstFrameSeconds;
    lastPoll_ = realTime;
    const auto board = readBoard();
    if (!board) {
        steering_.lift(out);
        if (tapFramesLeft_ > 0) {
            tapFramesLeft_ = 0;
            out.push_back({InputEvent::Type::TouchUp, 0, tapAt_});
        }
        flyerId_.reset();
        target_.reset();
        return;
    }
    memory_.watch(*board);
    noteDockMotion(*board, realTime);
    if (tapping(out))
        return;
    const TurnReach reach = reachOf(*board, frame);
    float turn = 0;
    if (const Flyer* flyer = flyerInSight(*board, realTime)) {
        idleTarget_.reset();
        const Aim aim = chooseAim(*board, *flyer, reach, target_);
        target_ = board->dockAngle + aim.turn;
        turn = aim.turn;
        if (tapPower(*board, *flyer, aim, realTime, out))
            return;
    } else if (board->flyers.empty()) {
        turn = idleTurn(*board, reach);
    }
    steering_.steer(viewOf(*board, frame), board->control, turn, out);
}

const Flyer* Autoplayer::flyerInSight(const BoardSnapshot& board, double now) {
    if (board.flyers.empty())
        return nullptr;
    const Flyer& oldest = board.flyers.front();
    if (oldest.id != flyerId_) {
        flyerId_ = oldest.id;
        noticedAt_ = now + random_.range(reactionMin, reactionMax);
        target_.reset();
    }
    return now >= noticedAt_ ? &oldest : nullptr;
}

float Autoplayer::idleTurn(const BoardSnapshot& board, const TurnReach& reach) {
    const long content = contentOf(board);
    if (!idleTarget_ || content != idleContent_ || --framesToIdleReview_ <= 0) {
        idleContent_ = content;
        FlyerOutlook outlook = memory_.outlook(board);
        outlook.reaction = reactionMax * board.timeScale;
        idleTarget_ = board.dockAngle + halvo::app::idleTurn(board, outlook, reach);
        framesToIdleReview_ = kIdleReviewFrames;
    }
    return inReach(*idleTarget_ - board.dockAngle, reach.direction);
}

void Autoplayer::noteDockMotion(const BoardSnapshot& board, double now) {
    if (std::fabs(board.dockAngle - lastDockAngle_) > 0.01f)
        dockStillSince_ = now;
    lastDockAngle_ = board.dockAngle;
}

bool Autoplayer::tapping(std::vector<InputEvent>& out) {
    if (tapFramesLeft_ <= 0)
        return false;
    if (--tapFramesLeft_ == 0)
        out.push_back({InputEvent::Type::TouchUp, 0, tapAt_});
    return true;
}

bool Autoplayer::tapPower(const BoardSnapshot& board, const Flyer& flyer, const Aim& aim,
                          double now, std::vector<InputEvent>& out) {
    if (!board.powerControl || tappedFor_ == flyer.id || !wantsPowerTap(board, aim))
        return false;
    if (steering_.fingerDown()) {
        if (!board.control.hold && now - dockStillSince_ < kStillBeforeLift)
            return false;
        steering_.lift(out);  // the tap goes down next frame
        return true;
    }
    tappedFor_ = flyer.id;
    tapAt_ = board.view.toScreen(*board.powerControl);
    tapFramesLeft_ = kTapFrames;
    out.push_back({InputEvent::Type::TouchDown, 0, tapAt_});
    return true;
}

TurnReach Autoplayer::reachOf(const BoardSnapshot& board, float frameSeconds) const {
    const DockControl& c = board.control;
    const float gameFrame = frameSeconds * board.timeScale;
    TurnReach reach;
    if (c.hold) {
        reach.degreesPerGameSecond = c.holdSpeed;
        reach.direction = c.holdBothWays ? 0 : c.holdWay;
        // A press turns the dock on the frame it goes down and on the frame it comes up.
        reach.smallestTurn = 2 * c.holdSpeed * gameFrame;
    } else {
        // The drag follows in real time, the flying element flies in game time.
        reach.degreesPerGameSecond = c.dragSpeed / std::max(board.timeScale, 0.01f);
    }
    if (!steering_.fingerDown())
        reach.delay = gameFrame;
    return reach;
}

SteeringView Autoplayer::viewOf(const BoardSnapshot& board, float frameSeconds) const {
    return {board.centre, board.dockAngle, board.view, screen_,
            board.control.holdSpeed * frameSeconds * board.timeScale};
}

}  // namespace halvo::app
