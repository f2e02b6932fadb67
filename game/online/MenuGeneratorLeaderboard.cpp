#include "game/online/MenuGeneratorLeaderboard.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiText.h"
#include "engine/ui/VerticalLayout.h"
#include "game/modes/Gamemode.h"
#include "game/modes/GamemodeCatalogue.h"
#include "game/online/LeaderboardEntry.h"
#include "game/ui/ListTexts.h"
#include "game/ui/Terms.h"

namespace Halvo {
namespace {

constexpr float kTitleSize = 40;
constexpr float kMessageSize = 26;

// Despite its name, this only hides the tip, and only when it is active.
void showTip(engine::GameObject* tip) {
    if (tip && tip->activeSelf())
        tip->setActive(false);
}

}  // namespace

void MenuGeneratorLeaderboard::SetGamemodeAndDisplay(Gamemode* mode) {
    gamemode = mode;
    onEnable();
}

// An empty key hides the message object; any other key shows it with that term's text.
void MenuGeneratorLeaderboard::say(const std::string& key) {
    if (!Message)
        return;
    Message->gameObject().setActive(!key.empty());
    if (!key.empty())
        ListTexts::setFitted(*Message, Terms::Text(key), kMessageSize);
}

void MenuGeneratorLeaderboard::onEnable() {
    Empty();
    leaderboardResult.reset();
    if (LeagueName)
        ListTexts::setFitted(*LeagueName, Terms::Text("Common/Loading"), kTitleSize);
    showTip(topSrollVisualTip);
    showTip(bottomSrollVisualTip);
    say("");
    if (scrollRect)
        scrollRect->setContentPosition(0);
    if (!gamemode)
        gamemode = Gamemode::getByGameModeAndDifficulty(Gamemode::lastPlayed, 0);
    // From here on, answers and timers that carry an older number are ignored, even when this mode
    // turns out to have no board.
    const int request = ++request_;
    answered_ = false;
    if (!gamemode || !gamemode->hybridLeaderboard) {
        say("leaderboard/Unavailable");
        return;
    }
    // The flag is reset and the timer started before asking, so an answer given inside GetScores
    // itself still counts.
    startRoutine(waitForAnswer(request));
    // A handle is captured instead of a raw pointer, as the answer may come after the screen is
    // destroyed.
    engine::Handle<MenuGeneratorLeaderboard> self(this);
    gamemode->GetScores([self, request](const HybridLeaderboard::LeagueResult& result) {
        MenuGeneratorLeaderboard* list = self.get();
        // A screen closed or opened again since the question drops the late answer.
        if (!list || request != list->request_ || !list->isActiveAndEnabled())
            return;
        list->DisplayScores(result);
    });
}

// Only changes the message: a board that arrives after the wait is still shown if its request is
// the latest and the list is active, and DisplayScores then replaces the notice.
engine::Routine MenuGeneratorLeaderboard::waitForAnswer(int request) {
    co_await engine::waitSeconds(answerSeconds);
    if (request == request_ && !answered_)
        say("leaderboard/Unavailable");
}

void MenuGeneratorLeaderboard::DisplayScores(const HybridLeaderboard::LeagueResult& leagueResult) {
    engine::Log::message("Displaying Leaderboard {} having {} entries", leagueResult.leagueName,
                         leagueResult.leaderboard.size());
    answered_ = true;
    leaderboardResult = leagueResult;
    if (LeagueName)
        ListTexts::setFitted(*LeagueName,
                             Terms::Text(GamemodeCatalogue::LeagueTerm(leagueResult.leagueName)),
                             kTitleSize);
    say(leagueResult.leaderboard.empty() ? "leaderboard/Empty" : "");
    startRoutine(ProgressiveInstantiate());
}

engine::Routine MenuGeneratorLeaderboard::ProgressiveInstantiate() {
    firstEntry = nullptr;
    playerLine = nullptr;
    thisUserLineScrollRank = 0;
    if (!leaderboardResult)
        co_return;
    // Counts the lines made, so a failed instantiation leaves no gap in the names or in the
    // player's position.
    int i = 1;
    for (const HybridLeaderboard::LeaderboardLine& line : leaderboardResult->leaderboard) {
        engine::GameObject* entry = engine().instantiate(leaderboardEntryTemplate, targetContainer);
        if (!entry)
            continue;
        entriesList.emplace_back(entry);
        entry->setName("Leaderboard/Line" + std::to_string(i));
        if (auto* l = entry->getComponent<LeaderboardEntry>())
            l->setEntry(line);
        if (line.isPlayer) {
            playerLine = entry;
            thisUserLineScrollRank = i;
        }
        if (i == 1)
            firstEntry = entry;
        ++i;
    }
    // The layout places the lines after a frame's updates; lines made between frames are
    // placed only at the end of the next one.
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    // The handle is checked after the waits, because the list may have been emptied meanwhile.
    if (playerLine)
        ScrollToY(playerLine.get(), 3);
}

void MenuGeneratorLeaderboard::ScrollToY(engine::GameObject* target, int nbOfElementsBefore) {
    if (!target || !firstEntry || !targetContainer)
        return;
    const int n = std::min(nbOfElementsBefore, thisUserLineScrollRank);
    auto* layout = targetContainer->getComponent<engine::VerticalLayout>();
    auto* line = target->getComponent<engine::RectTransform>();
    auto* first = firstEntry->getComponent<engine::RectTransform>();
    if (!line || !first)
        return;
    const float s = layout ? layout->spacing : 0;
    const float h = line->rect().h;
    const float y = first->anchoredPosition.y - line->anchoredPosition.y - (s + h) * n;
    if (scrollRect) {
        scrollRect->setContentPosition(y);  // kept within the content's ends
    } else if (auto* c = targetContainer->getComponent<engine::RectTransform>()) {
        c->anchoredPosition.y = y;
    }
    OnScrollCallback();
}

}  // namespace Halvo
