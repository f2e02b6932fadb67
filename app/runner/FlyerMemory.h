#pragma once

#include <deque>
#include <set>

#include "app/runner/BoardView.h"
#include "app/runner/IdleAim.h"

namespace halvo::app {

/// What the player has learnt about flyers by watching them: where they come from, their
/// colours, numbers, size and speed. It expects the next one to be like those seen.
class FlyerMemory {
public:
    /// Takes note of every flyer on the board it has not seen before.
    void watch(const BoardSnapshot& board);
    /// The next flyer as expected; before any flyer has been seen, one from straight above
    /// in any colour seen on the board.
    FlyerOutlook outlook(const BoardSnapshot& board) const;

    /// How many of the latest flyers' directions are remembered.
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
