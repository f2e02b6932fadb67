/*
 * Marks one holder object as persistent and builds the rating dialog under it, so the dialog
 * outlives scene changes.
 */
#include "game/online/OnlineDialogs.h"

#include "engine/scene/Engine.h"
#include "game/online/RateApp.h"

namespace Halvo {

engine::GameObject* BuildOnlineDialogs(engine::Engine& engine) {
    engine::GameObject* holder = engine.createObject("OnlineDialogs");
    engine.dontDestroyOnLoad(holder);
    BuildRateDialog(engine, holder);
    return holder;
}

}  // namespace Halvo
