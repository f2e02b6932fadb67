#include "app/window/BenchmarkWindow.h"

#include <iostream>
#include <memory>

#include "app/runner/BenchmarkRun.h"
#include "app/runner/GameBoot.h"
#include "app/window/WindowApp.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "game/ui/ConfirmBox.h"

namespace halvo::window {
namespace {

// Starts the match after the first frame, writes the report once, then waits for the player
// to close the result.
class BenchmarkDriver : public engine::Component {
public:
    std::weak_ptr<app::BenchmarkRun> run;
    app::Options options;

    void update() override {
        auto r = run.lock();
        if (!r)
            return;
        if (!started_) {
            started_ = true;
            r->start();
            return;
        }
        if (!r->finished())
            return;
        if (!reported_) {
            reported_ = true;
            if (app::writeBenchmarkReport(r->report(), options, std::cout, std::cerr) != 0)
                engine().requestQuit(app::kExitFailure);
            return;
        }
        if (!Halvo::ConfirmBox::IsOpen())
            engine().requestQuit(app::kExitOk);
    }

private:
    bool started_ = false;
    bool reported_ = false;
};

}  // namespace

void setUpBenchmark(GameSetup& setup, const app::Options& options) {
    auto run = std::make_shared<std::shared_ptr<app::BenchmarkRun>>();
    setup.started = [run, options](app::Game& game) {
        *run = std::make_shared<app::BenchmarkRun>(game.engine());
        engine::GameObject* holder = game.engine().createObject("BenchmarkRun");
        game.engine().dontDestroyOnLoad(holder);
        auto* driver = holder->addComponent<BenchmarkDriver>();
        driver->run = *run;
        driver->options = options;
    };
    // The run leaves the engine before the engine goes.
    setup.finished = [run](app::Game&, int code) {
        run->reset();
        return code;
    };
}

}  // namespace halvo::window
