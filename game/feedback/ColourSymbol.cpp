#include "game/feedback/ColourSymbol.h"

#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiImage.h"
#include "game/common/Looks.h"
#include "game/persistence/SavedSettings.h"

namespace Halvo {

std::string ColourSymbol::SpriteFor(int colourClass) {
    if (colourClass < 0)
        return {};
    const auto& names = engine::ProceduralArt::symbolNames();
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
    engine::Color c = tint;
    if (!visible_)
        c.a = 0;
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

void ColourSymbol::write(const std::string& sprite, engine::Color color) {
    if (auto* look = gameObject().getComponent<SpriteLook>()) {
        if (!sprite.empty())
            look->sprite = sprite;
        look->color = color;
    }
    if (auto* image = gameObject().getComponent<engine::UiImage>()) {
        if (!sprite.empty())
            image->sprite = sprite;
        image->color = color;
    }
}

}  // namespace Halvo
