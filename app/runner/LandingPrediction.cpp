#include "app/runner/LandingPrediction.h"

#include <cmath>
#include <limits>

namespace halvo::app {
namespace {

// A flying element this close to an element's rim after the hit counts as touching it: the push
// that presses a new element onto the board rolls it into its neighbours.
constexpr float kContactSlack = 0.12f;
// Below this speed a flying element is taken to drift towards the centre rather than along its
// velocity.
constexpr float kDriftSpeed = 0.5f;

// Distance along the unit ray from `from` to the first point where a disc of `reach` round
// `centre` is met, or none. A ray that starts inside the disc meets it at once.
std::optional<float> rayHit(engine::Vec2 from, engine::Vec2 direction, engine::Vec2 centre,
                            float reach) {
    const engine::Vec2 w = centre - from;
    const float along = w.dot(direction);
    const float off = w.dot(w) - reach * reach;
    if (off <= 0)
        return 0.0f;
    if (along <= 0)
        return std::nullopt;
    const float disc = along * along - off;
    if (disc < 0)
        return std::nullopt;
    return along - std::sqrt(disc);
}

// After its first touch a flying element is pressed towards the centre and rolls into the pocket
// next to what it hit: small steps inwards, each followed by pushing it out of every disc it
// enters.
constexpr int kSettleSteps = 60;
constexpr float kSettleStep = 0.06f;
constexpr int kPushRounds = 3;

struct Disc {
    engine::Vec2 centre;
    float reach;  // its radius plus the flying element's
};

engine::Vec2 settle(engine::Vec2 at, engine::Vec2 centre, const std::vector<Disc>& discs) {
    for (int step = 0; step < kSettleSteps; ++step) {
        const engine::Vec2 before = at;
        const engine::Vec2 in = centre - at;
        if (in.length() <= kSettleStep)
            break;
        at += in.normalized() * kSettleStep;
        for (int round = 0; round < kPushRounds; ++round)
            for (const Disc& d : discs) {
                const engine::Vec2 off = at - d.centre;
                const float gap = off.length();
                if (gap < d.reach && gap > 1e-5f)
                    at = d.centre + off * (d.reach / gap);
            }
        if ((at - before).length() < kSettleStep * 0.1f)
            break;
    }
    return at;
}

engine::Vec2 pathDirection(const BoardSnapshot& board, const Flyer& flyer) {
    if (flyer.velocity.length() > kDriftSpeed)
        return flyer.velocity.normalized();
    return (board.centre - flyer.position).normalized();
}

}  // namespace

engine::Vec2 turnedPosition(const BoardSnapshot& board, const BoardElement& element, float turn) {
    if (!element.docked)
        return element.position;
    return board.centre + (element.position - board.centre).rotated(turn);
}

std::optional<Landing> predictLanding(const BoardSnapshot& board, const Flyer& flyer, float turn) {
    const engine::Vec2 direction = pathDirection(board, flyer);
    std::vector<Disc> discs;
    discs.reserve(board.elements.size() + 1);
    for (const BoardElement& e : board.elements)
        discs.push_back({turnedPosition(board, e, turn), e.radius + flyer.radius});
    discs.push_back({board.centre, board.dockRadius + flyer.radius});
    float best = std::numeric_limits<float>::infinity();
    int first = -1;
    for (std::size_t i = 0; i < discs.size(); ++i) {
        const auto t = rayHit(flyer.position, direction, discs[i].centre, discs[i].reach);
        if (t && *t < best) {
            best = *t;
            first = static_cast<int>(i);
        }
    }
    if (first < 0)
        return std::nullopt;
    Landing landing;
    landing.travel = best;
    landing.point = settle(flyer.position + direction * best, board.centre, discs);
    const int dockIndex = static_cast<int>(board.elements.size());
    for (int i = 0; i <= dockIndex; ++i) {
        const Disc& d = discs[static_cast<std::size_t>(i)];
        if (i != first && (landing.point - d.centre).length() > d.reach + kContactSlack)
            continue;
        if (i == dockIndex) {
            landing.onDock = true;
        } else {
            landing.touched.push_back(i);
        }
    }
    return landing;
}

float flightSeconds(const Flyer& flyer, float distance) {
    constexpr float kNever = 1e6f;
    const float speed = flyer.velocity.length();
    if (distance <= 0)
        return 0;
    if (speed <= 1e-3f)
        return kNever;
    if (flyer.damping <= 0)
        return distance / speed;
    const float share = flyer.damping * distance / speed;
    if (share >= 0.999f)
        return kNever;
    return -std::log(1 - share) / flyer.damping;
}

}  // namespace halvo::app
