#include "game/scenes/SettingsPanel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/feedback/VolumeSettings.h"
#include "game/persistence/BindToSettingBool.h"
#include "game/ui/Terms.h"
#include "game/ui/UiTextUpdate.h"
#include "game/ui/Widgets.h"

namespace Halvo {
namespace {

using engine::Palette;
using engine::Vec2;

// Rows of the 540 × 960 reference canvas, under the panel's title and Back button: each row
// is a control at least 72 units (48 density-independent pixels) tall.
constexpr float kTop = 150;
constexpr float kRowHeight = 74;
constexpr float kRowStep = 80;
constexpr float kRowWidth = 484;
constexpr float kLabelFont = 24;
constexpr float kSliderWidth = 196;
constexpr float kReadoutWidth = 58;

// The settings a player changes here, in the order shown; the one-time flags and the
// developer's switches (logging, frame-rate display) are not the player's.
struct ToggleRow {
    SettingsBoolEnum setting;
    const char* term;
};

// A label left aligned in `width`, at the one size of every label of the panel: one too long for
// its line wraps onto a second (and shrinks only if two lines do not fit either), so the rows do
// not each take their own size.
void label(engine::Engine& e, engine::GameObject* row, const std::string& name, const char* term,
           float width) {
    auto* at = Widgets::element(e, row, name, {0, 0.5f}, {20, 0}, {width, kRowHeight}, {0, 0.5f});
    engine::UiText* text = Widgets::text(at, Terms::Text(term), kLabelFont, Palette::text(), true);
    text->alignment = engine::TextAlign::Left;
    text->wrap = true;
    text->shrinkToFit = true;
}

engine::RectTransform* row(engine::Engine& e, engine::GameObject& panel, const std::string& name,
                           int index) {
    // Offsets run down from the panel's top edge and are therefore negative: index 0 lies at -150,
    // index 3 at -390.
    const float y = -kTop - kRowStep * static_cast<float>(index);
    return Widgets::element(e, &panel, name, {0.5f, 1}, {0, y}, {kRowWidth, kRowHeight}, {0.5f, 1});
}

void toggleRow(engine::Engine& e, engine::GameObject& panel, const ToggleRow& r, int index) {
    const std::string name = "Settings/" + settingName(r.setting);
    engine::RectTransform* at = row(e, panel, name, index);
    engine::GameObject* o = &at->gameObject();
    auto* toggle = o->addComponent<engine::Toggle>();
    toggle->targetGraphic = Widgets::image(at, "panel", Palette::button());
    // The label may use 364 units from x = 20 and so ends at 384, before the box that begins at
    // 484 - 18 - 58 = 408.
    label(e, o, name + "Label", r.term, kRowWidth - 120);
    auto* box = Widgets::element(e, o, name + "Box", {1, 0.5f}, {-18, 0}, {58, 58}, {1, 0.5f});
    Widgets::image(box, "panel", Palette::backgroundLight())->raycastTarget = false;
    auto* check = Widgets::fill(e, &box->gameObject(), name + "Check", 8);
    Widgets::image(check, "icon_check", Palette::accent())->raycastTarget = false;
    toggle->checkmark = &check->gameObject();
    // No value is set and no listener is added here; linking the switch to the stored setting is
    // left to this component.
    auto* bind = o->addComponent<BindToSettingBool>();
    bind->setting = r.setting;
    bind->toggle = toggle;
}

// The volume as a whole percentage, right of its slider, following the handle.
void volumeReadout(engine::Engine& e, engine::GameObject* row, const std::string& name,
                   engine::Slider& slider) {
    auto* at = Widgets::element(e, row, name + "Value", {1, 0.5f}, {-12, 0}, {kReadoutWidth, 40},
                                {1, 0.5f});
    auto* readout = at->gameObject().addComponent<UiTextUpdate>();
    readout->text = Widgets::text(at, "", 24, Palette::text(), true);
    readout->text->alignment = engine::TextAlign::Right;
    auto percent = [](float v) { return static_cast<int>(std::lround(v * 100)); };
    readout->SetTextFromFloat(percent(slider.value()));
    engine::Handle<UiTextUpdate> to(readout);
    slider.onValueChanged.add([to, percent](float v) {
        if (to)
            to->SetTextFromFloat(percent(v));
    });
}

void sliderRow(engine::Engine& e, engine::GameObject& panel, std::string_view key, const char* term,
               int index) {
    const std::string name = "Settings/" + std::string(key);
    engine::RectTransform* at = row(e, panel, name + "Row", index);
    engine::GameObject* o = &at->gameObject();
    Widgets::image(at, "panel", Palette::backgroundLight());
    label(e, o, name + "Label", term, 180);
    // The slider's own rectangle is the whole touch area, as tall as the row.
    auto* area = Widgets::element(e, o, name, {1, 0.5f}, {-kReadoutWidth - 20, 0},
                                  {kSliderWidth, kRowHeight}, {1, 0.5f});
    Widgets::image(area, "white", {1, 1, 1, 0});
    auto* slider = area->gameObject().addComponent<engine::Slider>();
    engine::GameObject* s = &area->gameObject();
    auto* track = Widgets::element(e, s, name + "Track", {0.5f, 0.5f}, {0, 0}, {kSliderWidth, 12});
    Widgets::image(track, "panel", Palette::background())->raycastTarget = false;
    auto* fill = Widgets::fill(e, &track->gameObject(), name + "Fill");
    slider->fill = Widgets::image(fill, "white", Palette::accent());
    slider->fill->type = engine::UiImage::Type::Filled;
    slider->fill->raycastTarget = false;
    slider->handle = Widgets::element(e, s, name + "Handle", {0, 0.5f}, {0, 0}, {26, 46});
    Widgets::image(slider->handle, "panel", Palette::text())->raycastTarget = false;
    slider->setValue(VolumeSettings::Read(key), false);
    const std::string storedKey(key);
    slider->onValueChanged.add([storedKey](float v) { VolumeSettings::Write(storedKey, v); });
    volumeReadout(e, o, name, *slider);
}

}  // namespace

void buildSettingsPanel(engine::Engine& e, engine::GameObject& panel) {
    using E = SettingsBoolEnum;
    // The running index places rows in call order, so one can be moved or inserted without
    // renumbering the others.
    int index = 0;
    toggleRow(e, panel, {E::isMusicActive, "settings/Music"}, index++);
    sliderRow(e, panel, VolumeSettings::kMusicKey, "settings/MusicVolume", index++);
    toggleRow(e, panel, {E::IsGlobalSoundActive, "settings/Sound"}, index++);
    sliderRow(e, panel, VolumeSettings::kEffectsKey, "settings/EffectsVolume", index++);
    const ToggleRow rest[] = {
        {E::isVibrateAllowed, "settings/Vibration"},
        {E::saveBattery, "settings/BatterySaver"},
        {E::SimplifiedGameplay, "settings/SimplifiedControls"},
        {E::isGooglePlayAllowed, "settings/SocialService"},
        {E::ColourBlindAid, "settings/ColourBlindAid"},
        {E::ReducedFlashes, "settings/ReducedFlashes"},
    };
    for (const ToggleRow& r : rest)
        toggleRow(e, panel, r, index++);
}

}  // namespace Halvo
