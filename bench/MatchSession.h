#pragma once

// A headless match booted as a player's start boots the game (the platform attached, the real
// save), then the chosen mode, ticked one frame at a time by the caller so each frame can be
// measured.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/runner/GameBoot.h"

namespace engine {
class Engine;
class InputSource;
}  // namespace engine

namespace halvo::app {
class GamePlatform;
}  // namespace halvo::app

namespace Halvo {
class Gamemode;
class MatchTrace;
}  // namespace Halvo

namespace bench {

constexpr std::uint32_t kMatchSeed = 1;
constexpr float kFrameSeconds = 1.0f / 60;

class MatchSession {
public:
    /// Opens the platform on a fresh data folder and starts `mode`; with `autoplay` the
    /// runner's built-in player plays it.
    MatchSession(const std::string& mode, std::uint32_t seed, bool autoplay);
    ~MatchSession();
    MatchSession(const MatchSession&) = delete;
    MatchSession& operator=(const MatchSession&) = delete;

    /// One engine frame of 1/60 s.
    void frame();
    /// Whether the gameplay scene is the current one (false once the match has left it).
    bool inMatch() const;
    /// Starts the mode again, as the menu's play button would.
    void playAgain();
    /// From now on counts the elements the matches spawn (the starting board and every
    /// attacker), through the match's trace; off by default, so timed runs trace nothing.
    void countSpawns();
    long spawned() const { return spawned_; }

    engine::Engine& engine() { return game_->engine(); }

private:
    std::filesystem::path dataFolder_;
    std::unique_ptr<halvo::app::GamePlatform> platform_;
    std::unique_ptr<halvo::app::Game> game_;
    std::unique_ptr<engine::InputSource> input_;
    std::unique_ptr<Halvo::MatchTrace> trace_;
    long spawned_ = 0;
    Halvo::Gamemode* mode_ = nullptr;
};

}  // namespace bench
