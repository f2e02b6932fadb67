#pragma once

// The game's one list of class-wide resets, for tests that drive game classes on their own.

#include "game/shell/ClassWideState.h"

/// Class-wide state of earlier runs forgotten now and again when this goes, for fixtures that
/// build the game's classes by hand: made before their engine, it forgets again after the
/// engine is gone. (A root forgets it too when it is made.)
class ForgottenRun {
public:
    ForgottenRun() { Halvo::ForgetEarlierRun(); }
    ~ForgottenRun() { Halvo::ForgetEarlierRun(); }
    ForgottenRun(const ForgottenRun&) = delete;
    ForgottenRun& operator=(const ForgottenRun&) = delete;
};
