#include "app/runner/RunnerServices.h"

#include "engine/scene/Engine.h"
#include "game/currency/IapMoney.h"

namespace halvo::app {

void RunnerServices::querySpend(int cost, const std::string& /*prompt*/,
                                std::function<void()> onSuccess, std::function<void()> onFail,
                                std::function<void()> onNoEnoughMoney) {
    // Nobody is there to answer: a price the balance covers is accepted, as a player would.
    if (Halvo::IapMoney::Instance().Value() < cost) {
        if (onNoEnoughMoney)
            onNoEnoughMoney();
        else if (onFail)
            onFail();
        return;
    }
    if (onSuccess)
        onSuccess();
}

// The services are not owned and must outlive this object.
ScopedGamemodeServices::ScopedGamemodeServices(engine::Engine& engine,
                                               Halvo::GamemodeServices& services)
    : engine_(engine) {
    engine.setService<Halvo::GamemodeServices>(&services);
}

// Clears the slot and does not restore an earlier registration; the engine must still exist.
ScopedGamemodeServices::~ScopedGamemodeServices() {
    engine_.setService<Halvo::GamemodeServices>(nullptr);
}

}  // namespace halvo::app
