#pragma once

#include "game/shell/RootGamemodeServices.h"

namespace engine {
class Engine;
}

namespace halvo::app {

/// The modes' services in a headless run: as in the game, except that nobody is there to
/// answer a price's question, so every price the balance covers is accepted at once.
class RunnerServices : public Halvo::RootGamemodeServices {
public:
    void querySpend(int cost, const std::string& prompt, std::function<void()> onSuccess,
                    std::function<void()> onFail, std::function<void()> onNoEnoughMoney) override;
};

/// Registers services for the modes in an engine for as long as it lives.
class ScopedGamemodeServices {
public:
    ScopedGamemodeServices(engine::Engine& engine, Halvo::GamemodeServices& services);
    ~ScopedGamemodeServices();
    ScopedGamemodeServices(const ScopedGamemodeServices&) = delete;
    ScopedGamemodeServices& operator=(const ScopedGamemodeServices&) = delete;

private:
    engine::Engine& engine_;
};

}  // namespace halvo::app
