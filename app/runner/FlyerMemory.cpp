#include "app/runner/FlyerMemory.h"

#include <cmath>
#include <numeric>

namespace halvo::app {
namespace {

// Running averages follow the latest flying elements (sizes and speeds change as the match goes
// on).
constexpr float kFollow = 0.3f;

float blend(float old, float now) {
    // Zero means nothing seen yet, so the first sample counts in full. Later ones move the average
    // by 0.3 of the gap: 4 followed by 5 gives 4.3.
    return old == 0 ? now : old + (now - old) * kFollow;
}

}  // namespace

void FlyerMemory::watch(const BoardSnapshot& board) {
    for (const Flyer& f : board.flyers) {
        // Relies on ids that start above 0 and grow in list order; a lower id arriving after a
        // higher one is skipped.
        if (f.id <= lastId_)
            continue;
        lastId_ = f.id;
        const engine::Vec2 from = f.position - board.centre;
        directions_.push_back(std::atan2(from.y, from.x) * engine::kRad2Deg);
        values_.push_back(f.value);
        // Both queues are trimmed together, so they stay equally long.
        if (directions_.size() > kRemembered) {
            directions_.pop_front();
            values_.pop_front();
        }
        colours_.insert(f.colour);
        radius_ = blend(radius_, f.radius);
        speed_ = blend(speed_, f.velocity.length());
    }
}

FlyerOutlook FlyerMemory::outlook(const BoardSnapshot& board) const {
    FlyerOutlook o;
    // Works on a copy, so colours seen only on the board don't enter the memory.
    std::set<int> colours = colours_;
    for (const BoardElement& e : board.elements)
        colours.insert(e.colour);
    o.colours.assign(colours.begin(), colours.end());
    if (directions_.empty()) {
        o.directions = {90};
    } else {
        o.directions.assign(directions_.begin(), directions_.end());
        o.value =
            static_cast<int>(std::lround(std::accumulate(values_.begin(), values_.end(), 0.0) /
                                         static_cast<double>(values_.size())));
    }
    if (radius_ > 0)
        o.radius = radius_;
    if (speed_ > 0)
        o.speed = speed_;
    return o;
}

}  // namespace halvo::app
