#include "game/modes/Gamemode.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/Localization.h"
#include "game/match/Parameters.h"
#include "game/modes/GamemodeServices.h"
#include "game/persistence/SaveManager.h"

namespace Halvo {

namespace {

std::vector<Gamemode*>& registry() {
    // Built on first use, so a mode created during static initialisation already finds it, and it
    // outlives such modes at exit.
    static std::vector<Gamemode*> all;
    return all;
}

GamemodeServices& services() {
    return GamemodeServices::current();
}

// Limits to the int range instead of wrapping around.
int clampToInt(long long v) {
    return static_cast<int>(
        std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

Gamemode::Gamemode(GameModesEnum gameMode, int difficulty, std::string modeName,
                   SettingsAction actionSettings, int costToPlay, std::string details)
    : gameMode(gameMode),
      difficulty(difficulty),
      modeName(std::move(modeName)),
      details(std::move(details)),
      actionSettings(std::move(actionSettings)),
      costToPlay(costToPlay),
      nameOfSpriteResourceInUi(GameModesEnumName(gameMode)),
      gameplaySceneName(defaultSceneName) {
    registry().push_back(this);
}

Gamemode::~Gamemode() {
    auto& all = registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    // Keeps currentMode from pointing at a destroyed mode.
    if (currentMode == this)
        currentMode = nullptr;
}

std::unique_ptr<Gamemode> Gamemode::Create(GameModesEnum gameMode, int difficulty,
                                           std::string modeName, std::function<void()> settings,
                                           int costToPlay, std::string details) {
    SettingsAction dropStage;
    // Wrapped only when there is something to call. A wrapper around an empty function would pass
    // the test in PrepareParameters and then throw.
    if (settings)
        dropStage = [settings = std::move(settings)](int) { settings(); };
    return std::make_unique<Gamemode>(gameMode, difficulty, std::move(modeName),
                                      std::move(dropStage), costToPlay, std::move(details));
}

std::unique_ptr<Gamemode> Gamemode::CreateModeWithStages(GameModesEnum gameMode, int difficulty,
                                                         std::string modeName,
                                                         SettingsAction stageSettings,
                                                         int costToPlay, std::string details) {
    auto mode =
        std::make_unique<Gamemode>(gameMode, difficulty, std::move(modeName),
                                   std::move(stageSettings), costToPlay, std::move(details));
    mode->hasStages = true;
    return mode;
}

Gamemode& Gamemode::HideToPlayers(bool value) {
    hideToPlayer = value;
    return *this;
}

Gamemode& Gamemode::IgnoreRewards(bool value) {
    ignoreRewards = value;
    return *this;
}

Gamemode& Gamemode::SetEnabled(bool value) {
    isEnabled = value;
    return *this;
}

Gamemode& Gamemode::SetHybridLeaderboard(HybridLeaderboard leaderboard) {
    hybridLeaderboard = std::move(leaderboard);
    return *this;
}

Gamemode& Gamemode::setActionOn(ConsecutiveLossAction action) {
    actionOnConsecutiveLoss = std::move(action);
    return *this;
}

Gamemode& Gamemode::setGameplaySceneName(std::string name) {
    gameplaySceneName = std::move(name);
    return *this;
}

Gamemode& Gamemode::LockUntilLevel(int level, int cost) {
    ModeUnlockReward reward;
    reward.id = 10000 + 1000 * difficulty + static_cast<int>(gameMode);
    reward.revealAtLevel = level;
    const ModeUnlockReward texts = UnlockTexts();
    reward.textHidden = texts.textHidden;
    reward.textRevealed = texts.textRevealed;
    reward.textHelp = texts.textHelp;
    reward.IapMoneyCost = cost;
    reward.isAlwaysActive = true;
    reward.nameOfSpriteResourceInUi = "reward_newmode";
    reward.activeAction = [this] { isEnabled = true; };
    reward.texts = [this] { return UnlockTexts(); };
    services().addUnlockReward(std::move(reward));
    // Stored only once the reward exists, so a refused reward leaves the mode untouched.
    levelLock = level;
    levelLockCost = cost;
    return *this;
}

ModeUnlockReward Gamemode::UnlockTexts() const {
    ModeUnlockReward texts;
    texts.textHidden = services().term("rewards/reward_Gamemode_hidden");
    texts.textRevealed = engine::Localization::formatPositional(
        services().term("rewards/reward_Gamemode_title"), {modeName});
    texts.textHelp = details;
    return texts;
}

void Gamemode::Relabel() {
    if (!nameTerm.empty())
        modeName = services().term(nameTerm);
    if (!detailsTerm.empty())
        details = services().term(detailsTerm);
}

void Gamemode::RelabelAll() {
    for (Gamemode* mode : registry())
        mode->Relabel();
}

// With progress kept, the best is stage × 100 + percent: 345 means stage 3 beaten and 45 percent
// of stage 4. Floor rounds negative values down too, which keeps the remainder in 0-99.
int Gamemode::LastBeatenStage() const {
    const int best = currentUserHiScore;
    if (!includeStageProgressInScore)
        return best;
    return static_cast<int>(std::floor(best / 100.0));
}

int Gamemode::LastStageProgress() const {
    if (!includeStageProgressInScore)
        return 0;
    // Computed in long long because near the lowest int the product falls outside the int range.
    return clampToInt(static_cast<long long>(currentUserHiScore) - 100LL * LastBeatenStage());
}

void Gamemode::ChooseStage(int stage) {
    if (!progressBehindChosenStage_)
        progressBehindChosenStage_ = Progress{currentUserHiScore, consecutiveLoss};
    currentUserHiScore = (std::max(stage, 1) - 1) * (includeStageProgressInScore ? 100 : 1);
    consecutiveLoss = 0;
}

void Gamemode::ForgetChosenStages() {
    for (Gamemode* m : thisSet()) {
        if (!m->progressBehindChosenStage_)
            continue;
        m->currentUserHiScore = m->progressBehindChosenStage_->best;
        m->consecutiveLoss = m->progressBehindChosenStage_->consecutiveLoss;
        m->progressBehindChosenStage_.reset();
    }
}

int Gamemode::SavedBest() const {
    return progressBehindChosenStage_ ? progressBehindChosenStage_->best
                                      : static_cast<int>(currentUserHiScore);
}

int Gamemode::SavedConsecutiveLoss() const {
    return progressBehindChosenStage_ ? progressBehindChosenStage_->consecutiveLoss
                                      : consecutiveLoss;
}

// The order matters: the reset clears what the last game set, the mode's settings build on the
// defaults, and the rewards then act on the mode's values.
void Gamemode::PrepareParameters() {
    Parameters::ResetToDefault();
    if (actionSettings)
        actionSettings(NextStage());
    if (!ignoreRewards)
        services().runAllActiveRewards();
}

void Gamemode::Play() {
    Gamemode* previousMode = currentMode;
    const GameModesEnum previousPlayed = lastPlayed;
    // Set before the preparation, so settings and rewards that run inside it already see this mode
    // as the current one.
    currentMode = this;
    lastPlayed = gameMode;
    try {
        PrepareParameters();
    } catch (...) {
        // The match was never set up: the previous mode stays the current one.
        currentMode = previousMode;
        lastPlayed = previousPlayed;
        throw;
    }
    if (costToPlay <= 0) {
        PlayOrRunActionOnConsecutiveLoss();
        return;
    }
    const std::string prompt = engine::Localization::formatNamed(
        services().term("general_ui/PayToPlayMode"),
        {{"cost", services().namedValue(costToPlay, "yellow")}, {"modename", modeName}});
    // The match starts only from the confirm callback, which charges the price first.
    services().querySpend(
        costToPlay, prompt, [this] { PlayByPay(); }, nullptr, nullptr);
}

void Gamemode::PlayByPay() {
    services().spend(costToPlay, "paidGameMode");
    PlayOrRunActionOnConsecutiveLoss();
}

// The action replaces the start: this branch loads no scene, so the action has to call
// LoadGameplayScene itself if the match is to go on.
void Gamemode::PlayOrRunActionOnConsecutiveLoss() {
    if (hasStages && consecutiveLoss > 0 && actionOnConsecutiveLoss)
        actionOnConsecutiveLoss(*this);
    else
        LoadGameplayScene();
}

void Gamemode::LoadGameplayScene() {
    services().sendAnalytics("gameModeStart",
                             {{"gameMode", GameModesEnumName(gameMode)},
                              {"stage", LastBeatenStage()},
                              {"consecutiveLoss", consecutiveLoss},
                              {"googlePlayIsActive", services().isAuthenticated()}});
    services().loadScene(gameplaySceneName);
}

// From a best of 345, a win offers 400 and clears the loss count. A loss at 60 percent offers 360,
// while a loss at 30 offers 330 and leaves the best at 345.
void Gamemode::StageResult(bool isSuccess, int loseProgressPercent) {
    playCount += 1;
    consecutiveLoss = isSuccess ? 0 : consecutiveLoss + 1;
    SetHiscore(LastBeatenStage() + (isSuccess ? 1 : 0), isSuccess ? 0 : loseProgressPercent);
}

void Gamemode::SetHiscore(int score, int loseProgressPercent) {
    long long value = score;
    // Progress below 0 would borrow from the stage part and read as the stage before.
    if (hasStages && includeStageProgressInScore)
        value = value * 100 + std::clamp(loseProgressPercent, 0, 99);
    if (value > currentUserHiScore)
        currentUserHiScore = clampToInt(value);
    RequestSave("data");
    if (!progressBehindChosenStage_)
        postToLeaderboard(value);
}

void Gamemode::postToLeaderboard(long long value) {
    if (!services().isGooglePlayAllowed() || !services().isAuthenticated())
        return;
    if (!hybridLeaderboard || hybridLeaderboard->leaderboardId.empty())
        return;
    // The callback captures nothing and fetches the services anew, so it does not depend on this
    // mode still existing when the answer comes.
    services().reportScore(hybridLeaderboard->leaderboardId, value, [](bool success) {
        if (!success)
            GamemodeServices::current().showInformation(
                "Posting your Score to Leaderboard failed.");
    });
}

void Gamemode::SetHiscoreAndPlaycount(int score) {
    // Staged modes count their games in StageResult.
    if (hasStages)
        return;
    playCount += 1;
    SetHiscore(score);
}

// Without a leaderboard the callback is never called, so a caller must not wait for it.
void Gamemode::GetScores(HybridLeaderboard::Callback callback) {
    if (hybridLeaderboard)
        GetLeagueRanking(std::move(callback));
}

void Gamemode::GetLeagueRanking(HybridLeaderboard::Callback callback) {
    if (hybridLeaderboard)
        hybridLeaderboard->GetLeagueRanking(currentUserHiScore, std::move(callback));
}

void Gamemode::ShowLeaderboard() {
    if (hybridLeaderboard)
        services().showLeaderboard(*this);
}

void Gamemode::ShowLeaderboard(Gamemode* mode) {
    if (mode)
        mode->ShowLeaderboard();
}

// This is the live list, not a copy: creating or destroying a mode while looping over it
// invalidates the loop.
const std::vector<Gamemode*>& Gamemode::thisSet() {
    return registry();
}

// Duplicates are not refused at registration; the one registered first wins.
Gamemode* Gamemode::getByGameModeAndDifficulty(GameModesEnum mode, int difficulty) {
    for (Gamemode* m : registry()) {
        if (m->gameMode == mode && m->difficulty == difficulty)
            return m;
    }
    return nullptr;
}

// The result follows registry order, not the order of the list, and includes each difficulty of a
// mode as well as hidden modes.
std::vector<Gamemode*> Gamemode::GamemodesFromGameModesEnum(
    const std::vector<GameModesEnum>& list) {
    std::vector<Gamemode*> found;
    for (Gamemode* m : registry()) {
        if (std::find(list.begin(), list.end(), m->gameMode) != list.end())
            found.push_back(m);
    }
    return found;
}

std::vector<Gamemode*> Gamemode::GamemodesWithoutHidden() {
    std::vector<Gamemode*> shown;
    for (Gamemode* m : registry()) {
        if (!m->hideToPlayer)
            shown.push_back(m);
    }
    return shown;
}

// A mode registered with several difficulties appears once for each of them.
std::vector<GameModesEnum> Gamemode::GameModesEnumWithoutHidden() {
    std::vector<GameModesEnum> shown;
    for (const Gamemode* m : GamemodesWithoutHidden())
        shown.push_back(m->gameMode);
    return shown;
}

int Gamemode::CountWithoutHidden() {
    return static_cast<int>(GamemodesWithoutHidden().size());
}

void Gamemode::Reset() {
    progressBehindChosenStage_.reset();
    currentUserHiScore = 0;
    playCount = 0;
    consecutiveLoss = 0;
}

}  // namespace Halvo
