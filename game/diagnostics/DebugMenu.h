#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class Slider;
}

namespace Halvo {

/// The testers' hidden panel: direct control over progress and tuning. It sits on the panel's
/// object, which stays hidden until MenuOpenQuery has counted enough quick taps; while the
/// panel is shown the application is in the DebugMenu state, and back in MainMenu when hidden.
class DebugMenu : public engine::Component {
public:
    /// The confirmation of ResetScore.
    static constexpr const char* kResetQuestion =
        "This will delete everything (then quit the game). Are you sure?";
    /// The graphics quality level (0 = lowest). The game has one set of looks, so nothing
    /// else reads it yet; the panel keeps it for the run.
    static inline int qualityLevel = 2;

    engine::Handle<engine::Slider> GraphicQualitySlider;
    engine::Handle<engine::Slider> DifficultySlider;
    int openQueryStep = 0;
    int openQueryRequired = 3;
    float openQueryTimeframe = 1;  ///< seconds of the fixed-step clock
    double openQueryTimeStart = 0;

    /// One tap on the hidden control: the panel opens on the required count of taps within
    /// the time frame (counted from the first of them).
    void MenuOpenQuery();
    void MusicToggle();
    /// Asks, then deletes the local save and ends the program.
    void ResetScore();
    /// 0: xp 0; 2: −1; 4: −0.2; 6: +0.2; 8: +1.1; 9: xp 50.1; any other value does nothing.
    void AlterXp(int mode);
    /// Wins `q` stars (q > 0) or spends −q (q < 0), with the source "debug".
    void AlterIapMoney(int q);
    void FullXpAndIapMoney();
    void SetGraphicQuality(float setting);
    /// Writes the progress to the local slot `name` at once.
    void backupSave(const std::string& name);
    /// Applies the local slot `name` whatever its version, then loads the current scene again.
    void backupLoad(const std::string& name);
    /// Every staged mode: last beaten stage = whole part of `setting`, no progress.
    void SetStage(float setting);
    void SetDifficulty(float factor);
    /// Runs the daily objectives' reset for the day number written in `day` (whole days since
    /// 2016-01-01); a text that is not a day number is logged and changes nothing.
    void SetDailyObjectivesDay(const std::string& day);
    /// No new day is accepted for the rest of the run; `value` is not used.
    void LockDay(int value);
    void ShowCloudSaveUi();
    /// The sliders show the current quality level and difficulty factor (without acting).
    void showCurrentValues();

    void onEnable() override;
    void onDisable() override;
};

}  // namespace Halvo
