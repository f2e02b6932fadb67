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
    shown_ = source ? source() : colourClass;
    visible_ = shown_ >= 0 && AidOn();
    engine::Color c = tint;
    if (!visible_)
        c.a = 0;
    // A hidden symbol keeps its last picture, so showing it again changes only the alpha.
    write(shown_ >= 0 ? SpriteFor(shown_) : std::string(), c);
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
