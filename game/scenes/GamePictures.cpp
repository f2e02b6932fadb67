#include "game/scenes/GamePictures.h"

#include <functional>
#include <map>

#include "engine/scene/Engine.h"
#include "game/modes/Gamemode.h"
#include "game/progression/Achievement.h"
#include "game/scenes/PictureArt.h"

namespace Halvo {
namespace {

struct Recipe {
    std::string name;
    std::function<engine::Image(int px)> paint;
};

std::vector<Recipe> recipes() {
    std::vector<Recipe> out;
    for (const Gamemode* m : Gamemode::thisSet()) {
        const GameModesEnum mode = m->gameMode;
        const bool staged = m->hasStages;
        out.push_back({"Sprites/Gamemodes/" + m->nameOfSpriteResourceInUi,
                       [mode, staged](int px) { return paintModeIcon(mode, staged, px); }});
    }
    std::map<int, int> ranks;
    for (const Achievement* a : Achievement::thisSet())
        ++ranks[a->id];
    for (const Achievement* a : Achievement::thisSet()) {
        const int id = a->id, rank = a->rank, count = ranks[a->id];
        out.push_back(
            {"Sprites/Achievements/achievement_" + std::to_string(id) + "_" + std::to_string(rank),
             [id, rank, count](int px) { return paintAchievementPicture(id, rank, count, px); }});
    }
    return out;
}

}  // namespace

void GamePictures::awake() {
    for (const Recipe& r : recipes())
        names_.insert(r.name);
    engine().setService<DrawnPictures>(this);
    if (auto* sprites = engine().service<engine::SpriteLibrary>()) {
        for (engine::Sprite& s : paintAll())
            sprites->add(std::move(s));
    }
}

void GamePictures::onDestroy() {
    if (engine().service<DrawnPictures>() == this)
        engine().setService<DrawnPictures>(nullptr);
}

bool GamePictures::has(std::string_view name) const {
    return names_.find(name) != names_.end();
}

std::vector<engine::Sprite> GamePictures::paintAll(int px) {
    std::vector<engine::Sprite> out;
    for (const Recipe& r : recipes())
        out.push_back(engine::Sprite{r.name, r.paint(px), static_cast<float>(px), 0});
    return out;
}

}  // namespace Halvo
