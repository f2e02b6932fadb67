#include "game/modes/GamemodeServices.h"

#include <stdexcept>
#include <utility>

#include "game/services/Services.h"

namespace Halvo {

namespace {

GamemodeServices* standIn = nullptr;

}  // namespace

GamemodeServices& GamemodeServices::current() {
    if (GamemodeServices* registered = Service<GamemodeServices>())
        return *registered;
    // The game registers its services when it boots; a mode asked without them would act on
    // nothing and say nothing.
    if (!standIn)
        throw std::logic_error("the modes' services are not registered in the engine");
    return *standIn;
}

GamemodeServices* GamemodeServices::standInWhenNoneRegistered(GamemodeServices* services) {
    return std::exchange(standIn, services);
}

}  // namespace Halvo
