#include "game/progression/ActivateBasedOnXpLevel.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/UiText.h"
#include "game/progression/XpManager.h"
#include "game/services/Services.h"
#include "game/ui/Terms.h"

namespace Halvo {

void ActivateBasedOnXpLevel::onEnable() {
    thisSet.push_back(this);
    UpdateObjects();
}

ActivateBasedOnXpLevel::~ActivateBasedOnXpLevel() {
    // Harmless after a normal disable, because erasing an absent pointer changes nothing.
    onDisable();
}

void ActivateBasedOnXpLevel::onDisable() {
    thisSet.erase(std::remove(thisSet.begin(), thisSet.end(), this), thisSet.end());
}

void ActivateBasedOnXpLevel::UpdateObjects() {
    const XpManager* xp = engine().service<XpManager>();
    const int level = xp ? xp->Level() : 0;
    const bool show = ActivateBellowLevel ? level < Level : level >= Level;
    for (auto& o : objects) {
        if (o)
            o->setActive(show);
    }
    if (LockedText)
        LockedText->text = Terms::Format("menu/LevelLock", {std::to_string(Level)});
}

void ActivateBasedOnXpLevel::UpdateObjectsAll() {
    // A refresh may hide an object that carries another instance: walk a copy.
    const std::vector<ActivateBasedOnXpLevel*> all = thisSet;
    for (ActivateBasedOnXpLevel* a : all) {
        // Compares pointers without following them, so an instance that left during the walk is
        // skipped.
        if (std::find(thisSet.begin(), thisSet.end(), a) != thisSet.end())
            a->UpdateObjects();
    }
}

void ActivateBasedOnXpLevel::UpdateObjectsAll(int) {
    UpdateObjectsAll();
}

}  // namespace Halvo
