#include "game/scenes/LeaderboardScreen.h"

#include "game/services/LeaderboardWindow.h"

#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/online/LeaderboardEntry.h"
#include "game/online/MenuGeneratorLeaderboard.h"
#include "game/online/PersistentLeaderboard.h"
#include "game/scenes/ListPage.h"
#include "game/ui/ListTexts.h"
#include "game/ui/OverlayWindow.h"
#include "game/ui/Widgets.h"

namespace Halvo {
namespace {

using engine::Palette;

constexpr int kSortingOrder = 500;  // over the menus and the game over, under the dialogs
constexpr float kLineWidth = ListPage::kLineWidth;
constexpr float kLineHeight = 64;
constexpr float kRankWidth = 70;
constexpr float kScoreWidth = 130;
// The name takes what the other columns leave: 480 - 70 - 130 - 40 = 240 units.
constexpr float kNameWidth = kLineWidth - kRankWidth - kScoreWidth - 40;

void buildLine(engine::GameObject& root) {
    engine::Engine& e = root.engine();
    auto* rt = root.addComponent<engine::RectTransform>();
    rt->sizeDelta = {kLineWidth, kLineHeight};
    // The line's images take no pointer input, so they do not stand between a drag and the scroll
    // view.
    Widgets::image(rt, "panel", Palette::backgroundLight())->raycastTarget = false;
    auto* l = root.addComponent<LeaderboardEntry>();
    // Created before the texts, so it precedes them among the line's children. It is switched off
    // below, so a new line starts without the highlight.
    auto* emphasis = Widgets::fill(e, &root, "Emphase");
    Widgets::image(emphasis, "panel", Palette::button())->raycastTarget = false;
    l->Emphase = &emphasis->gameObject();
    l->Emphase->setActive(false);
    l->Rank = ListTexts::leftText(e, &root, "Rank", {12, -12}, {kRankWidth, 40}, 26,
                                  Palette::accent(), true);
    l->PlayerName = ListTexts::leftText(e, &root, "Name", {kRankWidth + 20, -12}, {kNameWidth, 40},
                                        26, Palette::text());
    // The position is that of the centre: -12 - 65 = -77 from the right edge, so the score ends 12
    // units inside the line.
    auto* score = Widgets::element(e, &root, "Score", {1, 0.5f}, {-12 - kScoreWidth / 2, 0},
                                   {kScoreWidth, 40});
    l->Points = Widgets::text(score, "", 26, Palette::text(), true);
    l->Points->alignment = engine::TextAlign::Right;
}

void buildHeader(engine::Engine& e, engine::GameObject& window, MenuGeneratorLeaderboard& list,
                 OverlayWindow& overlay) {
    auto* title =
        Widgets::element(e, &window, "Leaderboard/Title", {0.5f, 1}, {40, -70}, {360, 80});
    list.LeagueName = Widgets::text(title, "", 40, Palette::accent(), true);
    auto* close = Widgets::element(e, &window, "Leaderboard/Close", {0, 1}, {70, -70}, {84, 84});
    engine::Button* button = Widgets::button(close, Palette::button());
    auto* icon = Widgets::fill(e, &close->gameObject(), "Leaderboard/CloseIcon", 18);
    Widgets::image(icon, "icon_back", Palette::text())->raycastTarget = false;
    // The button keeps a handle, so a press after the overlay is destroyed does nothing.
    engine::Handle<OverlayWindow> w(&overlay);
    button->onClick.add([w] {
        if (OverlayWindow* o = w.get())
            o->Close();
    });
    auto* message = Widgets::element(e, &window, "Leaderboard/Message", {0.5f, 1}, {0, -300},
                                     {kLineWidth, 120});
    list.Message = Widgets::text(message, "", 26, Palette::text());
    list.Message->wrap = true;
    // The message starts inactive, so setting its text is not enough to show it: its object must
    // be activated too.
    message->gameObject().setActive(false);
}

}  // namespace

PersistentLeaderboard* buildLeaderboardScreen(engine::Engine& e) {
    engine::GameObject* root = e.createObject("LeaderboardCanvas");
    root->addComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    auto* keeper = root->addComponent<PersistentLeaderboard>();
    engine::RectTransform* rt = Widgets::fill(e, root, "Leaderboard");
    engine::GameObject& window = rt->gameObject();
    Widgets::image(rt, "panel", Palette::background());  // takes the presses meant for below
    auto* overlay = window.addComponent<OverlayWindow>();
    ListPage page = ListPage::build(e, window, "Leaderboard", 150, 30, kLineHeight);
    auto* list = page.content->addComponent<MenuGeneratorLeaderboard>();
    page.attach(*list);
    list->leaderboardEntryTemplate = {"Leaderboard line", buildLine};
    buildHeader(e, window, *list, *overlay);
    window.setActive(false);
    keeper->leaderboardWindow = list;
    keeper->contentWindow = &window;
    return keeper;
}

namespace {

class ScreenMaker : public LeaderboardWindowMaker {
public:
    void makeIn(engine::Engine& e) override { buildLeaderboardScreen(e); }
};

}  // namespace

void registerLeaderboardWindowMaker(engine::Engine& e) {
    static ScreenMaker maker;
    e.setService<LeaderboardWindowMaker>(&maker);
}

}  // namespace Halvo
