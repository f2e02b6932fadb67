#pragma once

#include "game/shell/RootGamemodeServices.h"

namespace halvo::app {

/// The modes' services in a headless run: as in the game, except that nobody is there to
/// answer a price's question, so every price the balance covers is accepted at once.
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
