#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/modes/GameModesEnum.h"

namespace engine {
class Button;
class GameObject;
class UiImage;
class UiText;
}  // namespace engine

namespace Halvo {

class Gamemode;
class StagesMapGenerator;

/// One entry of the mode list: the mode's name, description, best result, arcade or staged
/// badge, price per game, unlock level while locked, a tag for a mode never played, its play
/// and leaderboard buttons, and for a staged mode its stage map. Every part is optional.
class MenuGameModeButton : public engine::Component {
public:
    /// Experience bonus in percent per currency unit of the price.
    static inline int xpMultiplierPerIapMoney = 30;

    Gamemode* mode = nullptr;
    /// A mode to show when the entry is placed by hand (Null: none).
    GameModesEnum gameMode = GameModesEnum::Null;
    engine::UiText* modeName = nullptr;
    engine::UiText* hiScoreText = nullptr;
    engine::UiText* details = nullptr;
    engine::UiText* statusText = nullptr;
    engine::UiText* playButtonText = nullptr;
    engine::UiText* Cost2Play = nullptr;
    engine::UiText* xpBonusText = nullptr;
    engine::UiText* LockedText = nullptr;
    /// Before LockedText: how the mode unlocks (by itself at that level, or in the rewards).
    engine::UiText* lockedHow = nullptr;
    engine::UiImage* modeImage = nullptr;
    engine::UiImage* ToColorByModeType = nullptr;
    engine::Color StageTypeColor{0.95f, 0.55f, 0.2f, 1};
    engine::GameObject* FreePlay = nullptr;
    engine::GameObject* Pay2Play = nullptr;
    engine::GameObject* xpBonus = nullptr;
    engine::GameObject* newModeTag = nullptr;
    engine::GameObject* PlayPanel = nullptr;
    engine::GameObject* LockedPanel = nullptr;
    engine::Button* Leaderboard = nullptr;
    engine::Button* PlayButton = nullptr;
    StagesMapGenerator* stagesMapGenerator = nullptr;
    /// The entry's height with and without a stage map (0: left as built).
    float heightWithStages = 0;
    float heightWithoutStages = 0;

    /// Shows the mode set by hand, if any.
    void awake() override;
    /// Fills the entry for `m`, and names it and its buttons "ModeList/<mode>" (.../Play,
    /// .../Leaderboard) so that scripts find them.
    void setMode(Gamemode& m);
    /// Starts the mode; a second press in the same frame (a double tap reaching the entry
    /// before the match scene is loaded) does nothing.
    void Play();
    /// Opens the mode's leaderboard screen.
    void ShowLeaderboard();

private:
    void showStages(Gamemode& m);
    void showPrice(Gamemode& m);
    void showIcon(Gamemode& m);
    void nameParts(Gamemode& m);
};

}  // namespace Halvo
