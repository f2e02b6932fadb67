#include "game/match/MatchHandOff.h"

namespace Halvo {

MatchHandOff& MatchHandOff::current() {
    static MatchHandOff handOff;
    return handOff;
}

}  // namespace Halvo
