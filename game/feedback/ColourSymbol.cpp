#include "game/feedback/ColourSymbol.h"

#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiImage.h"
#include "game/common/Looks.h"
#include "game/persistence/SavedSettings.h"

namespace Halvo {

std::string ColourSymbol::SpriteFor(int colourClass) {
    if (colourClass < 0)
        return {};
    const auto& names = engine::ProceduralArt::symbolNames();
    // With eight names, class 9 wraps to index 1. The negative check has to come first, because -1
    // cast to size_t would still pick some symbol.
    return std::string("symbol_") + names[static_cast<std::size_t>(colourClass) % names.size()];
}

bool ColourSymbol::AidOn() {
    const SavedSettings& s = SavedSettings::Instance();
    const std::string name = settingName(SettingsBoolEnum::ColourBlindAid);
    return s.IsRegistered(name) && s.Get(name);
}

void ColourSymbol::refresh() {
    const int shown = source ? source() : colourClass;
    const bool visible = shown >= 0 && AidOn();
    // A symbol that follows a source looks at it after each update only while it is shown;
    // hidden, it waits for the settings to change. A fixed class is a field anyone may set, so
    // it is compared after each update, shown or not (the interface's few pictures).
    setHookWanted(FrequentHook::LateUpdate, visible || !source);
    if (written_ && shown == shown_ && visible == visible_)
        return;
    const bool pictureChanged = !written_ || shown != shown_;
    shown_ = shown;
    visible_ = visible;
    written_ = true;
    engine::Color c = tintFor && shown_ >= 0 ? tintFor(shown_) : tint;
    if (!visible_)
        c.a = 0;
    place(visible_);
    // A hidden symbol keeps its last picture, so showing it again changes only the alpha.
    write(pictureChanged && shown_ >= 0 ? SpriteFor(shown_) : std::string(), c);
}

void ColourSymbol::lateUpdate() {
    ++frameCalls_;
    if ((source ? source() : colourClass) != shown_)
        refresh();
}

ColourSymbol::~ColourSymbol() {
    unsubscribe();
}

void ColourSymbol::onEnable() {
    if (!settingsListener_)
        settingsListener_ = SavedSettings::Changed().add([this] {
            if (started())
                refresh();
        });
    // The settings may have changed while it was inactive.
    if (started())
        refresh();
}

void ColourSymbol::onDisable() {
    unsubscribe();
}

void ColourSymbol::unsubscribe() {
    if (settingsListener_)
        SavedSettings::Changed().remove(settingsListener_);
    settingsListener_ = 0;
}

engine::Color ColourSymbol::ContrastingTint(engine::Color b) {
    const float luminance = 0.2126f * b.r + 0.7152f * b.g + 0.0722f * b.b;
    return luminance < 0.45f ? engine::Color{1, 1, 1, 0.92f}
                             : engine::Color{0.05f, 0.05f, 0.1f, 0.82f};
}

void ColourSymbol::place(bool shown) {
    engine::GameObject* companion = sideBySide.companion.get();
    if (!companion || shown == placed_)
        return;
    auto& own = transform();
    auto& other = companion->transform();
    if (shown) {
        ownPosition_ = own.localPosition();
        ownScale_ = own.localScale();
        companionPosition_ = other.localPosition();
        companionScale_ = other.localScale();
        own.setLocalPosition(sideBySide.symbolPosition);
        own.setLocalScale(sideBySide.symbolScale);
        other.setLocalPosition(sideBySide.companionPosition);
        other.setLocalScale(sideBySide.companionScale);
    } else {
        own.setLocalPosition(ownPosition_);
        own.setLocalScale(ownScale_);
        other.setLocalPosition(companionPosition_);
        other.setLocalScale(companionScale_);
    }
    placed_ = shown;
}

void ColourSymbol::write(const std::string& sprite, engine::Color color) {
    if (auto* look = gameObject().getComponent<SpriteLook>()) {
        if (!sprite.empty())
            look->setSprite(sprite);
        look->setColor(color);
    }
    if (auto* image = gameObject().getComponent<engine::UiImage>()) {
        if (!sprite.empty())
            image->sprite = sprite;
        image->color = color;
    }
}

}  // namespace Halvo
