#include "app/runner/RunnerServices.h"

namespace halvo::app {

void RunnerServices::querySpend(int cost, const std::string& prompt,
                                std::function<void()> onSuccess, std::function<void()> onFail,
                                std::function<void()> onNoEnoughMoney) {
    RecordingGamemodeServices::querySpend(cost, prompt, nullptr, std::move(onFail),
                                          std::move(onNoEnoughMoney));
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
