#pragma once

// The one way the game starts. Every front-end (the window, the headless runner, the save
// commands, the benchmark, the benchmark harness, the browser) boots the same game here and
// adds only how it is drawn, heard and driven.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AudioSystem;
class Engine;
class EngineSystem;
class PhysicsWorld;
class SpriteLibrary;
}  // namespace engine

namespace Halvo {
class Gamemode;
class GamemodeServices;
}  // namespace Halvo

namespace halvo::app {

class GamePlatform;

/// What a front-end brings to the game: its drawing and its sound device. The game itself, its
/// scenes and its components are the same whatever is given here.
struct FrontEnd {
    /// Pictures the game loads while it runs join this library (the window's sprites); may be
    /// null when nothing draws.
    engine::SpriteLibrary* sprites = nullptr;
    /// Systems that draw, added before any scene is built; the front-end keeps them alive
    /// longer than the game.
    std::vector<engine::EngineSystem*> systems;
    /// Opens a sound device. Without one the sounds still play, silently.
    bool soundDevice = false;
    /// Shows each simulated advertisement full screen with its countdown; without it an
    /// advertisement answers at once (nobody is there to watch it).
    bool showsAdvertisements = false;
};

/// Who answers the modes' price questions: the player on screen, or, in a run that nobody
/// watches (a match from the command line, the benchmark), an answer that accepts every price
/// the balance covers.
enum class PriceAnswers { Player, Automatic };

/// How the game is started.
struct GameStart {
    /// Seeds the engine's random source; none keeps the engine's own seed.
    std::optional<std::uint32_t> seed;
    PriceAnswers prices = PriceAnswers::Player;
    FrontEnd frontEnd;
};

/// The game as a player's start builds it: an engine with its physics world and sound, the
/// platform's services attached, the modes' services, the three scenes ("startmenu",
/// "gameplay", "gameover"), the root object (the GameManager with the catalogues and the
/// save), the run-wide dialogs and the sound manager. Nothing is loaded yet: call
/// openMainMenu() or start a match. Leaving writes what is pending (the last save, the
/// preferences) and detaches the platform, which must outlive the game.
class Game {
public:
    Game(GamePlatform& platform, const GameStart& start);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    engine::Engine& engine() { return *engine_; }
    engine::AudioSystem& audio() { return *audio_; }

    /// Loads the main menu at the end of the next frame, as the game opens for a player.
    void openMainMenu();
    /// Plays a mode as the mode list would (its price asked, its scene loaded); `stage` for a
    /// staged mode. Throws ModeChoiceError for an unknown mode or stage.
    Halvo::Gamemode& playMode(const std::string& name, std::optional<int> stage);

private:
    class Parts;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::PhysicsWorld> physics_;
    std::unique_ptr<engine::AudioSystem> audio_;
    std::unique_ptr<Parts> parts_;
};

/// Boots the game on `platform` (see Game).
std::unique_ptr<Game> bootGame(GamePlatform& platform, const GameStart& start);

}  // namespace halvo::app
