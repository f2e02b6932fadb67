/*
 * Writes progress figures onto menu panels as lines of wrapped text. The builders read the figures
 * once, put them into a translated term and place the line at a fixed distance below the panel's
 * top, so later progress does not change a line already built.
 */
#include "game/scenes/MenuSummaryPanels.h"

#include <string>
#include <vector>

#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/progression/Achievement.h"
#include "game/progression/Reward.h"
#include "game/ui/Terms.h"
#include "game/ui/Widgets.h"

namespace Halvo {
namespace {

// The term receives the reached number first and the total second, so 3 of 20 is passed as "3",
// "20".
std::string counted(const std::string& key, int done, int total) {
    return Terms::Format(key, {std::to_string(done), std::to_string(total)});
}

void summaryLine(engine::Engine& e, engine::GameObject& panel, const std::string& name,
                 const std::string& text, float y) {
    // Lines are 90 tall, so callers should keep their y values further apart than that; -220 and
    // -330 leave a gap of 20.
    auto* at = Widgets::element(e, &panel, name, {0.5f, 1}, {0, y}, {460, 90});
    engine::UiText* t = Widgets::text(at, text, 30, engine::Palette::text(), true);
    t->wrap = true;
}

}  // namespace

void buildAchievementsSummary(engine::Engine& e, engine::GameObject& panel) {
    const Achievement::StatClass& s = Achievement::Stats();
    summaryLine(e, panel, "Achievements/Points",
                counted("menu/AchievementPoints", s.pointsCurrent, s.pointsMax), -220);
    summaryLine(e, panel, "Achievements/Unlocked",
                counted("menu/AchievementsUnlocked", s.quantityCurrent, s.quantityMax), -330);
}

void buildRewardsSummary(engine::Engine& e, engine::GameObject& panel) {
    int owned = 0;
    int revealed = 0;
    // The two counts are taken separately over the current set: with five rewards revealed and two
    // bought, the line gets 2 and 5.
    for (const Reward* r : Reward::thisSet()) {
        revealed += r->IsRevealed() ? 1 : 0;
        owned += r->Bought() ? 1 : 0;
    }
    summaryLine(e, panel, "Rewards/Owned", counted("menu/RewardsOwned", owned, revealed), -220);
}

}  // namespace Halvo
