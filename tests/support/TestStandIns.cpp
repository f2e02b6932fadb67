// Linked into every test program: a mode asked for its services in a test that registered
// none gets a recorder, where the game itself would stop with an error.
#include "game/modes/RecordingGamemodeServices.h"

namespace {

struct StandIns {
    StandIns() { Halvo::GamemodeServices::standInWhenNoneRegistered(&recorder); }
    Halvo::RecordingGamemodeServices recorder;
};

const StandIns standIns;

}  // namespace
