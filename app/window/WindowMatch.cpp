#include "app/window/WindowMatch.h"

#include <cstdio>
#include <iostream>
#include <memory>

#include "app/runner/Autoplayer.h"
#include "app/runner/GameBoot.h"
#include "app/runner/MatchRecording.h"
#include "app/runner/ModeChoice.h"
#include "app/window/WindowApp.h"
#include "engine/scene/Engine.h"
#include "game/modes/Gamemode.h"

namespace halvo::window {
namespace {

// What the window's match holds while it runs; released before the game goes.
struct MatchParts {
    std::unique_ptr<app::MatchRecording> recording;
    std::unique_ptr<app::Autoplayer> player;
};

}  // namespace

void setUpMatch(GameSetup& setup, const app::Options& options) {
    auto parts = std::make_shared<MatchParts>();
    setup.started = [parts, &options](app::Game& game) {
        engine::Engine& engine = game.engine();
        Halvo::Gamemode* mode = nullptr;
        try {
            mode = &app::chooseMode(*options.mode, options.stage);
            parts->recording = std::make_unique<app::MatchRecording>(engine, options, *mode);
        } catch (const app::ModeChoiceError& e) {
            std::fprintf(stderr, "halvo: %s\n", e.what());
            engine.requestQuit(kExitUsage);
            return;
        } catch (const app::RunError& e) {
            std::fprintf(stderr, "halvo: %s\n", e.message.c_str());
            engine.requestQuit(kExitUsage);
            return;
        }
        if (options.autoplay) {
            parts->player = std::make_unique<app::Autoplayer>(options.seed.value_or(1),
                                                              engine.input().screenSize());
            engine.input().setSource(parts->player.get());
        }
        mode->Play();
    };
    setup.finished = [parts](app::Game& game, int code) {
        if (parts->player)
            game.engine().input().setSource(nullptr);
        parts->player.reset();
        if (!parts->recording)
            return code;
        try {
            parts->recording->finish(std::cout);
        } catch (const app::WriteError& e) {
            std::fprintf(stderr, "halvo: %s\n", e.message.c_str());
            code = kExitFailure;
        }
        parts->recording.reset();
        return code;
    };
}

}  // namespace halvo::window
