#include "game/modes/MenuGameModeButton.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/modes/Gamemode.h"
#include "game/modes/StagesMapGenerator.h"
#include "game/services/Services.h"
#include "game/ui/ListIcon.h"
#include "game/ui/Terms.h"

namespace Halvo {
namespace {

void setText(engine::UiText* t, const std::string& s) {
    if (t)
        t->text = s;
}

void show(engine::GameObject* o, bool on) {
    if (o)
        o->setActive(on);
}

// The engine and frame of the last Play from any entry: one match per frame.
struct PlayedFrame {
    // The engine is stored as well because another engine instance can reach the same frame
    // number.
    const engine::Engine* engine = nullptr;
    std::int64_t frame = 0;
};
PlayedFrame lastPlay;

}  // namespace

void MenuGameModeButton::awake() {
    // A mode assigned before awake is kept. The lookup covers difficulty 0 only, and if it finds
    // nothing the entry stays unfilled and Play does nothing.
    if (mode || gameMode == GameModesEnum::Null)
        return;
    if (Gamemode* m = Gamemode::getByGameModeAndDifficulty(gameMode, 0))
        setMode(*m);
}

void MenuGameModeButton::setMode(Gamemode& m) {
    mode = &m;
    setText(modeName, m.modeName);
    if (m.hasStages)
        showStages(m);
    else {
        setText(statusText, Terms::Text("keyword/arcadeMode"));
        if (stagesMapGenerator)
            stagesMapGenerator->gameObject().setActive(false);
    }
    const float height = m.hasStages ? heightWithStages : heightWithoutStages;
    // A height of zero or less means the layout's own height is kept.
    if (height > 0) {
        if (auto* rt = gameObject().getComponent<engine::RectTransform>())
            rt->sizeDelta.y = height;
    }
    setText(hiScoreText, std::to_string(static_cast<int>(m.currentUserHiScore)));
    // An empty description leaves the label's current text in place.
    if (!m.details.empty())
        setText(details, m.details);
    showPrice(m);
    if (Leaderboard)
        Leaderboard->interactable = m.hybridLeaderboard.has_value();
    showIcon(m);
    show(newModeTag, m.isEnabled && m.playCount == 0);
    nameParts(m);
}

void MenuGameModeButton::showStages(Gamemode& m) {
    setText(statusText, Terms::Text("keyword/stageMode"));
    if (ToColorByModeType)
        ToColorByModeType->color = StageTypeColor;
    setText(playButtonText, Terms::Format("modelist/StageNumber", {std::to_string(m.NextStage())}));
    if (!stagesMapGenerator)
        return;
    stagesMapGenerator->currentStage = m.NextStage();
    stagesMapGenerator->randomKey = static_cast<float>(static_cast<int>(m.gameMode));
    engine::GameObject& map = stagesMapGenerator->gameObject();
    if (stagesMapGenerator->isActiveAndEnabled())
        stagesMapGenerator->Rebuild();
    else if (map.activeSelf())
        stagesMapGenerator->setEnabled(true);
    map.setActive(true);
}

void MenuGameModeButton::showPrice(Gamemode& m) {
    const int price = m.costToPlay;
    show(FreePlay, m.isEnabled && price <= 0);
    show(Pay2Play, m.isEnabled && price > 0);
    if (m.isEnabled && price > 0)
        setText(Cost2Play, std::to_string(price));
    show(PlayPanel, m.isEnabled);
    show(LockedPanel, !m.isEnabled);
    setText(LockedText, Terms::Format("menu/LevelLock", {std::to_string(m.levelLock)}));
    // A mode with a price waits in the rewards once its level is reached: "Unlocks at" would
    // send a player past that level looking for nothing.
    setText(lockedHow,
            Terms::Text(m.levelLockCost > 0 ? "modelist/LockedInRewards" : "modelist/Locked"));
    if (price <= 0) {
        show(xpBonus, false);
    } else {
        setText(xpBonusText, Terms::Format("modelist/XpBonus",
                                           {Terms::Percent(price * xpMultiplierPerIapMoney)}));
        show(xpBonus, true);
    }
}

void MenuGameModeButton::showIcon(Gamemode& m) {
    if (!modeImage)
        return;
    // Icons are optional art: a mode without one shows none.
    const bool found =
        ListIcon::setIfPresent(*modeImage, "Sprites/Gamemodes/" + m.nameOfSpriteResourceInUi);
    modeImage->gameObject().setActive(found);
    if (found)
        modeImage->color = m.isEnabled ? engine::Color::white() : ListIcon::LockedTint;
}

// The object names are built from the sprite name, so they change whenever the entry is given a
// mode with a different one.
void MenuGameModeButton::nameParts(Gamemode& m) {
    const std::string base = "ModeList/" + m.nameOfSpriteResourceInUi;
    gameObject().setName(base);
    if (PlayButton)
        PlayButton->gameObject().setName(base + "/Play");
    if (Leaderboard)
        Leaderboard->gameObject().setName(base + "/Leaderboard");
}

void MenuGameModeButton::Play() {
    const std::int64_t frame = engine().clock().frameCount();
    if (!mode || (lastPlay.engine == &engine() && lastPlay.frame == frame))
        return;
    // Recorded before the mode starts, so a nested call in the same frame is stopped too. If two
    // entries are clicked in frame 120, only the first starts a match; frame 121 accepts a click
    // again.
    lastPlay = {&engine(), frame};
    mode->Play();
}

void MenuGameModeButton::ShowLeaderboard() {
    if (mode)
        mode->ShowLeaderboard();
}

}  // namespace Halvo
