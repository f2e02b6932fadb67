#include "app/runner/RunnerServices.h"

#include "game/currency/IapMoney.h"

namespace halvo::app {

void RunnerServices::querySpend(int cost, const std::string& prompt,
                                std::function<void()> onSuccess, std::function<void()> onFail,
                                std::function<void()> onNoEnoughMoney) {
    RecordingGamemodeServices::querySpend(cost, prompt, nullptr, nullptr, nullptr);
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

ScopedGamemodeServices::ScopedGamemodeServices(Halvo::GamemodeServices& services) {
    Halvo::GamemodeServices::install(&services);
}

ScopedGamemodeServices::~ScopedGamemodeServices() {
    Halvo::GamemodeServices::install(nullptr);
}

}  // namespace halvo::app
