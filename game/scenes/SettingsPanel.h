#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Halvo {

/// Fills `panel` (stretched over the 540 x 960 canvas; keep the top 140 units free) with the
/// player's options: a toggle per setting the player may change ("Settings/<SettingName>",
/// bound with BindToSettingBool) and the music and effects volume sliders
/// ("Settings/MusicVolume", "Settings/EffectsVolume", kept in the device preferences).
void buildSettingsPanel(engine::Engine& e, engine::GameObject& panel);

}  // namespace Halvo
