// The content of the reward catalogue: every series with its ranks, texts and effect.
#include <algorithm>
#include <string>

#include "engine/core/Math.h"
#include "engine/platform/Localization.h"
#include "game/match/Parameters.h"
#include "game/progression/Reward.h"
#include "game/progression/RewardEffects.h"
#include "game/progression/TrackableFloat.h"
#include "game/ui/ExtensionMethods.h"

namespace Halvo {

namespace {

using Args = std::vector<std::string>;
using X = ExtensionMethods;

std::string W(const std::string& s) {
    return X::Colorize(X::AddBold(s), "#ffffffff");
}
// Used in the texts below for what the player gains, such as "+10%" or "-4"; R marks the cost that
// comes with it, such as "-10".
std::string G(const std::string& s) {
    return X::Colorize(X::AddBold(s), "#44bb44ff");
}
std::string R(const std::string& s) {
    return X::Colorize(X::AddBold(s), "red");
}
std::string Y(const std::string& s) {
    return X::Colorize(X::AddBold(s), engine::Color(1, 0.92f, 0.016f));
}
std::string num(int n) {
    return std::to_string(n);
}

// One step of a series: the level and price set for it and its finished help text. The step's
// position in the list, not a field, gives its rank number.
struct Rank {
    int level;
    int price;
    std::string help;
};

// Builds the ranks of one series in order, each with the series' effect.
class SeriesMaker {
public:
    // With `relabel` set, the series already exist: only their texts are written again.
    SeriesMaker(std::vector<std::unique_ptr<Reward>>& made, const TermLookup& term, bool relabel)
        : made_(made), term_(term), relabel_(relabel) {}

    std::string t(const std::string& key) const { return TermText(term_, key); }
    std::string f(const std::string& key, const Args& args) const {
        return TermFill(term_, key, args);
    }
    // A signed percentage as the language writes it ("+10%", "+10 %").
    std::string percent(const char* sign, int n) const {
        return f("format/SignedPercent", {sign, num(n)});
    }

    // `hiddenTerm` is the term key of the title shown before the reward is revealed.
    void series(int id, RewardType type, const std::string& hiddenTerm, const std::string& title,
                const std::vector<Rank>& ranks, std::function<void(int)> effect,
                bool alwaysActive = false) {
        const std::string hidden = t(hiddenTerm);
        for (std::size_t i = 0; i < ranks.size(); ++i) {
            if (relabel_) {
                if (Reward* r = Reward::getByIdAndRank(id, static_cast<int>(i) + 1)) {
                    r->textHidden = hidden;
                    r->textRevealed = title;
                    r->textHelp = ranks[i].help;
                }
                continue;
            }
            auto reward =
                std::make_unique<Reward>(id, ranks[i].level, type, hidden, title, ranks[i].help,
                                         effect, ranks[i].price, static_cast<int>(i) + 1);
            reward->SetAsAlwaysActive(alwaysActive);
            made_.push_back(std::move(reward));
        }
    }

private:
    std::vector<std::unique_ptr<Reward>>& made_;
    const TermLookup& term_;
    bool relabel_;
};

Parameters& P() {
    return Parameters::I();
}

// Only switches statistics on, never off, and skips ids that no registered statistic has, so the
// statistics must exist before the effect runs.
void showStats(std::initializer_list<int> ids) {
    for (int id : ids) {
        if (TrackableFloat* stat = TrackableFloat::getById(id))
            stat->showToPlayer = true;
    }
}

// Each rank reveals its own group and leaves out those of lower ranks: rank 3 turns on 111 and 3
// only. The full set is shown once ranks 1 to 5 have each been applied; other ranks do nothing.
void statsEffect(int rank) {
    switch (rank) {
        case 1:
            return showStats({104, 101});
        case 2:
            return showStats({102, 103, 7});
        case 3:
            return showStats({111, 3});
        case 4:
            return showStats({106, 107, 5});
        case 5:
            return showStats({1, 2, 6});
        default:
            return;
    }
}

void comboAndTweaks(SeriesMaker& m) {
    const std::string jauge = W(m.t("keyword/bonusJauge"));
    const auto combo2 = [&](int from, int to) {
        return m.f("rewards/reward_ComboJauge_2_help", {jauge, num(from), num(to)});
    };
    m.series(101, RewardType::Ui, "rewards/hidden_GameplayUpgrade",
             m.t("rewards/reward_ComboJauge_title"),
             {{3, 5, m.t("rewards/reward_ComboJauge_help")},
              {12, 10, combo2(4, 6)},
              {22, 20, combo2(6, 7)},
              {32, 20, combo2(7, 8)},
              {42, 20, combo2(8, 9)}},
             [](int rank) {
                 static constexpr float ceilings[] = {4, 6, 7, 8, 9};
                 Parameters::Common().ComboMaxValue = ceilings[std::clamp(rank, 1, 5) - 1];
             });
    const std::string elements = W(m.t("keyword/element_Many"));
    m.series(
        1041, RewardType::Upgrade, "rewards/hidden_Tweak", m.t("rewards/reward_VoidLeak_title"),
        {{15, 15, m.f("rewards/reward_VoidLeak_help", {elements, W(m.t("keyword/basicMode"))})}},
        [](int) { P().bubbleWithValueZeroProbabilty = 0.15f; });
    m.series(
        1004, RewardType::Upgrade, "rewards/hidden_Tweak",
        m.t("rewards/reward_Determination_title"),
        {{20, 40, m.f("rewards/reward_Determination_help", {elements, W(m.t("keyword/stage"))})}},
        [](int) { P().keepRandomSeedOnGivenStage = true; });
    const std::string stats = m.t("rewards/reward_Stats_help");
    m.series(111, RewardType::Ui, "rewards/hidden_UiUpgrade", m.t("rewards/reward_Stats_title"),
             {{13, 0, stats}, {23, 0, stats}, {33, 0, stats}, {43, 0, stats}, {50, 0, stats}},
             statsEffect, true);
    m.series(1002, RewardType::Upgrade, "rewards/hidden_GameChanger",
             m.t("rewards/reward_SuperNova_title"),
             {{4, 20, m.f("rewards/reward_SuperNova_help", {W(m.t("keyword/dangerZone"))})}},
             [](int) { P().ResetFailingBubblesOnLifeLost = true; });
    m.series(1005, RewardType::Upgrade, "rewards/hidden_GameModifier",
             m.t("rewards/reward_Focus_title"),
             {{18, 15, m.f("rewards/reward_Focus_help", {elements})},
              {38, 25, m.f("rewards/reward_Focus_2_help", {elements})}},
             [](int rank) { P().numberOfPopPoint = rank + 1; });
}

void scoreAndControl(SeriesMaker& m) {
    const auto control = [&](int n) {
        return m.f("rewards/reward_Control_help", {G(m.percent("+", n))});
    };
    m.series(1101, RewardType::Upgrade, "rewards/hidden_Upgrade",
             m.t("rewards/reward_Control_title"),
             {{2, 5, control(10)},
              {11, 15, control(20)},
              {21, 25, control(30)},
              {31, 35, control(40)},
              {41, 45, control(50)}},
             [](int) { P().MaxMoveAngle *= 1.1f; });
    const auto mono = [&](int n) {
        return m.f(
            "rewards/reward_Monochrome_help",
            {m.t("Common/Score") + G(" " + m.percent("+", n)), m.t("keyword/colorsMatched")});
    };
    m.series(1103, RewardType::Upgrade, "rewards/hidden_GameModifier",
             m.t("rewards/reward_Monochrome_title"),
             {{8, 30, mono(50)}, {28, 30, mono(100)}, {48, 30, mono(150)}},
             [](int) { P().colorConsecutiveMatchMultiplier += 0.5f; });
    const auto jit = [&](int rank) {
        return m.f("rewards/reward_Just-in-time_help",
                   {G(m.f("keyword/PlusPoints", {num(rank)})), W(m.t("keyword/element_Many")),
                    W(m.t("keyword/dangerZone")), W(m.t("keyword/colorsMatched"))});
    };
    m.series(1105, RewardType::RiskForScore, "rewards/hidden_RiskBonus",
             m.t("rewards/reward_Just-in-time_title"),
             {{5, 10, jit(1)}, {25, 20, jit(2)}, {45, 30, jit(3)}},
             [](int) { P().BubbleInDangerScoreBonus += 1; });
    const auto expert = [&](int n) {
        return m.f("rewards/reward_Expert_help", {G(m.percent("+", n)), R("+" + num(n))});
    };
    m.series(1110, RewardType::Ui, "rewards/hidden_Setting", m.t("rewards/reward_Expert_title"),
             {{6, 10, expert(5)}, {26, 10, expert(10)}, {46, 10, expert(15)}}, [](int) {
                 Parameters& p = P();
                 if (p.initialSpeedAsBpm < 90)
                     p.initialSpeedAsBpm = std::min(p.initialSpeedAsBpm + 5, 90);
                 p.xpBonusAsMultiplier += 0.05f;
             });
    const auto breath = [&](int a, int b) {
        return m.f("rewards/reward_SecondBreath_help", {G("-" + num(a)), R("-" + num(b))});
    };
    m.series(1116, RewardType::Upgrade, "rewards/hidden_Upgrade",
             m.t("rewards/reward_SecondBreath_title"),
             {{16, 10, breath(4, 10)}, {36, 20, breath(6, 15)}}, [](int rank) {
                 P().SpeedReductionOnLifeLost += 5;
                 P().ScoreReductionOnLifeLost = 5 * rank + 5;
             });
}

void zoneAndSight(SeriesMaker& m) {
    const std::string safeZone = W(m.t("keyword/safeZone"));
    const auto guardian = [&](int n) {
        return m.f("rewards/reward_Guardian_help", {safeZone, G(m.percent("", n))});
    };
    m.series(1107, RewardType::Upgrade, "rewards/hidden_Upgrade",
             m.t("rewards/reward_Guardian_title"),
             {{7, 10, guardian(3)},
              {17, 20, guardian(6)},
              {27, 30, guardian(9)},
              {37, 40, guardian(12)},
              {47, 50, guardian(15)}},
             [](int) { P().playZoneAreaSize += 0.03f; });
    const auto sight = [&](int rank) {
        const char* element = rank == 1 ? "keyword/element_One" : "keyword/element_Many";
        return m.f("rewards/reward_Prescience_help", {num(rank), W(m.t(element))});
    };
    m.series(1108, RewardType::Ui, "rewards/hidden_UiUpgrade",
             m.t("rewards/reward_Prescience_title"),
             {{14, 10, sight(1)}, {24, 10, sight(2)}, {34, 10, sight(3)}, {44, 10, sight(4)}},
             [](int) { P().PreviewBubblesQuantity += 1; });
    const std::string slow = m.t("keyword/slowMotion");
    const auto slowHelp = [&](int n) {
        return m.f("rewards/reward_SlowMotion_help",
                   {G(m.percent("", n)), W(slow), Y(m.t("keyword/colorsMatched"))});
    };
    m.series(1109, RewardType::Upgrade, "rewards/hidden_GameplayUpgrade",
             m.f("rewards/reward_SlowMotion_title", {slow}),
             {{9, 10, slowHelp(20)},
              {19, 15, slowHelp(40)},
              {29, 20, slowHelp(60)},
              {39, 25, slowHelp(80)},
              {49, 30, slowHelp(100)}},
             [](int) {
                 P().isSlowMotionOnMatchActive = true;
                 P().SlowMotionTriggerProbability += 0.2f;
                 P().SlowMotionDuration = 3;
             });
}

}  // namespace

void MakeRewardSeries(std::vector<std::unique_ptr<Reward>>& made, const TermLookup& term,
                      bool relabel) {
    SeriesMaker m(made, term, relabel);
    comboAndTweaks(m);
    scoreAndControl(m);
    zoneAndSight(m);
}

}  // namespace Halvo
