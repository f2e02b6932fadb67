#pragma once

#include <deque>
#include <set>

#include "app/runner/BoardView.h"
#include "app/runner/IdleAim.h"

namespace halvo::app {

/// What the player has learnt about flying elements by watching them: where they come from, their
/// colours, numbers, size and speed. It expects the next one to be like those seen.
class FlyerMemory {
public:
    /// Takes note of every flying element on the board it has not seen before.
    void watch(const BoardSnapshot& board);
    /// The next flying element as expected; before any flying element has been seen, one from
    /// straight above in any colour seen on the board.
    FlyerOutlook outlook(const BoardSnapshot& board) const;

    /// How many of the latest flying elements' directions are remembered.
    static constexpr std::size_t kRemembered = 16;

private:
    std::deque<float> directions_;
    std::deque<int> values_;
    std::set<int> colours_;
    float radius_ = 0;
    float speed_ = 0;
    int lastId_ = 0;
};

}  // namespace halvo::app
