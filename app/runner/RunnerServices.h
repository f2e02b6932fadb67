#pragma once

#include "game/modes/RootGamemodeServices.h"

namespace halvo::app {

/// The modes' services in a headless run: as in the game, except that the player accepts
/// every price at once (there is nobody to answer the prompt) and the spend is only recorded.
class RunnerServices : public Halvo::RootGamemodeServices {
public:
    void querySpend(int cost, const std::string& prompt, std::function<void()> onSuccess,
                    std::function<void()> onFail, std::function<void()> onNoEnoughMoney) override;
};

/// Installs services for the modes for as long as it lives, then puts the default back.
class ScopedGamemodeServices {
public:
    explicit ScopedGamemodeServices(Halvo::GamemodeServices& services);
    ~ScopedGamemodeServices();
    ScopedGamemodeServices(const ScopedGamemodeServices&) = delete;
    ScopedGamemodeServices& operator=(const ScopedGamemodeServices&) = delete;
};

}  // namespace halvo::app
