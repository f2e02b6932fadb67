#include "game/modes/GamemodeServices.h"

#include "game/modes/RecordingGamemodeServices.h"
#include "game/services/Services.h"

namespace Halvo {

GamemodeServices& GamemodeServices::current() {
    static RecordingGamemodeServices fallback;
    GamemodeServices* registered = Service<GamemodeServices>();
    return registered ? *registered : fallback;
}

}  // namespace Halvo
