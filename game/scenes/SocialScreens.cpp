#include "game/scenes/SocialScreens.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/platform/SocialService.h"
#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/modes/Gamemode.h"
#include "game/progression/Achievement.h"
#include "game/scenes/ListPage.h"
#include "game/services/Services.h"
#include "game/ui/ListTexts.h"
#include "game/ui/OverlayWindow.h"
#include "game/ui/Terms.h"
#include "game/ui/Widgets.h"

namespace Halvo {
namespace {

using engine::Palette;

constexpr int kSortingOrder = 500;  // over the menus, under the dialogs
constexpr float kLineWidth = ListPage::kLineWidth;
constexpr float kLineHeight = 60;
constexpr float kSaveLineHeight = 96;
constexpr float kValueWidth = 140;
constexpr int kScoresPerBoard = 10;
constexpr int kSavesShown = 3;
constexpr float kButtonHeight = 84;
constexpr float kFooterHeight = 24 + kButtonHeight + 16;

// The window's content: a title, a message and lines of a label and a value.
class SocialList : public engine::Component {
public:
    engine::UiText* title = nullptr;
    engine::UiText* message = nullptr;
    engine::GameObject* content = nullptr;
    // Goes up by one at each reset and is kept while the window is reused, so an old answer can be
    // told from a current one.
    int request = 0;
    // Lines added since the last reset. The count gives each line its name and tells the loaders
    // whether there is anything to show.
    int lines = 0;

    void reset(const std::string& titleKey) {
        ++request;
        for (engine::GameObject* child : content->children())
            engine().destroy(child);
        lines = 0;
        ListTexts::setFitted(*title, Terms::Text(titleKey), 40);
        say("social/Loading");
    }
    void say(const std::string& key) {
        message->gameObject().setActive(!key.empty());
        if (!key.empty())
            ListTexts::setFitted(*message, Terms::Text(key), 26);
    }
    void addLine(const std::string& label, const std::string& value, bool header) {
        engine::GameObject* line = newLine(kLineHeight, header);
        engine::UiText* l = ListTexts::leftText(
            engine(), line, "Label", {14, -10}, {kLineWidth - kValueWidth - 40, 40}, 24,
            header ? Palette::accent() : Palette::text(), header);
        ListTexts::setFitted(*l, label, 24);
        rightText(line, "Value", {-14 - kValueWidth / 2, 0}, value, 24);
    }
    // A saved game: the device and when it was saved on the left, its play time on the right.
    void addSave(const std::string& device, const std::string& saved, const std::string& played) {
        engine::Engine& e = engine();
        engine::GameObject* line = newLine(kSaveLineHeight, false);
        const float width = kLineWidth - kValueWidth - 40;
        ListTexts::setFitted(*ListTexts::leftText(e, line, "Label", {14, -10}, {width, 38}, 24,
                                                  Palette::text(), true),
                             device, 24);
        ListTexts::setFitted(
            *ListTexts::leftText(e, line, "Date", {14, -52}, {width, 32}, 20, Palette::dock()),
            saved, 20);
        auto* caption = Widgets::element(e, line, "Caption", {1, 1}, {-14 - kValueWidth / 2, -26},
                                         {kValueWidth, 28});
        engine::UiText* c = Widgets::text(caption, "", 18, Palette::dock());
        c->alignment = engine::TextAlign::Right;
        ListTexts::setFitted(*c, Terms::Text("social/PlayTime"), 18);
        rightText(line, "Value", {-14 - kValueWidth / 2, -14}, played, 26);
    }

private:
    engine::GameObject* newLine(float height, bool header) {
        ++lines;
        auto* rt = Widgets::element(engine(), content, "Social/Line" + std::to_string(lines),
                                    {0.5f, 1}, {0, 0}, {kLineWidth, height});
        Widgets::image(rt, "panel", header ? Palette::button() : Palette::backgroundLight())
            ->raycastTarget = false;
        return &rt->gameObject();
    }
    void rightText(engine::GameObject* line, const char* name, engine::Vec2 at,
                   const std::string& value, float size) {
        auto* v = Widgets::element(engine(), line, name, {1, 0.5f}, at, {kValueWidth, 40});
        engine::UiText* t = Widgets::text(v, "", size, Palette::text(), true);
        t->alignment = engine::TextAlign::Right;
        ListTexts::setFitted(*t, value, size);
    }
};

void buildHeader(engine::Engine& e, engine::GameObject& window, SocialList& list,
                 OverlayWindow& overlay) {
    // On a canvas 540 wide the title covers 130 to 490. The shift of 40 to the right keeps it
    // clear of the close button, which covers 28 to 112.
    auto* title = Widgets::element(e, &window, "Social/Title", {0.5f, 1}, {40, -70}, {360, 80});
    list.title = Widgets::text(title, "", 40, Palette::accent(), true);
    auto* close = Widgets::element(e, &window, "Social/Close", {0, 1}, {70, -70}, {84, 84});
    engine::Button* button = Widgets::button(close, Palette::button());
    auto* icon = Widgets::fill(e, &close->gameObject(), "Social/CloseIcon", 18);
    Widgets::image(icon, "icon_back", Palette::text())->raycastTarget = false;
    engine::Handle<OverlayWindow> w(&overlay);
    button->onClick.add([w] {
        if (OverlayWindow* o = w.get())
            o->Close();
    });
    auto* message =
        Widgets::element(e, &window, "Social/Message", {0.5f, 1}, {0, -300}, {kLineWidth, 120});
    list.message = Widgets::text(message, "", 26, Palette::text());
    list.message->wrap = true;
}

SocialList& window(engine::Engine& e) {
    if (engine::GameObject* found = e.find("SocialCanvas")) {
        found->findChild("Social")->setActive(true);
        return *found->getComponent<SocialList>();
    }
    engine::GameObject* root = e.createObject("SocialCanvas");
    root->addComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    auto* list = root->addComponent<SocialList>();
    engine::RectTransform* rt = Widgets::fill(e, root, "Social");
    Widgets::image(rt, "panel", Palette::background());  // takes the presses meant for below
    auto* overlay = rt->gameObject().addComponent<OverlayWindow>();
    ListPage page = ListPage::build(e, rt->gameObject(), "Social", 150, kFooterHeight);
    list->content = page.content;
    buildHeader(e, rt->gameObject(), *list, *overlay);
    // The service's third page, beside its boards and trophies.
    Widgets::labelledButton(e, &rt->gameObject(), "Social/SavedGames", {0.5f, 0},
                            {0, 24 + kButtonHeight / 2}, {kLineWidth, kButtonHeight},
                            Terms::Text("social/SavedGames"), Palette::button())
        ->onClick.add([&e] { openSavedGames(e); });
    return *list;
}

// Calls `done` with the list when the answer is still wanted.
template <typename... Args>
auto whenWanted(SocialList& list,
                std::type_identity_t<std::function<void(SocialList&, Args...)>> done) {
    // The handle covers a list that is gone, the number a list that has moved on. If the
    // leaderboards were opened as request 1 and the achievements as request 2, a score answer
    // still carrying 1 is dropped.
    engine::Handle<SocialList> handle(&list);
    const int request = list.request;
    // Takes the arguments as the caller spelled them, references included. They have to be spelled
    // out, because type_identity_t keeps them from being deduced from the lambda passed as done.
    return [handle, request, done](Args... args) {
        SocialList* l = handle.get();
        if (l && l->request == request)
            done(*l, args...);
    };
}

// Searches the game's achievements for the one tied to this service id. A match without an
// objective is passed over, so the bare id comes back in that case as well as for an id the game
// does not know.
std::string achievementLabel(const std::string& serviceId) {
    for (const Achievement* a : Achievement::thisSet())
        if (a->googlePlayAchievement == serviceId && a->objective)
            return a->objective->description;
    return serviceId;
}

// The device, the moment and the play time of a save, as the player's language writes them.
void showSave(SocialList& list, const engine::SavedGameMetadata& save) {
    const std::string device = save.deviceName.empty() ? save.name : save.deviceName;
    const std::string saved =
        save.modifiedAtMs > 0
            ? Terms::Format("social/SavedOn", {Terms::DateTime(save.modifiedAtMs)})
            : "";
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(save.playedTime).count();
    list.addSave(device, saved, Terms::Duration(seconds));
}

}  // namespace

void openSavedGames(engine::Engine& e) {
    SocialList& list = window(e);
    list.reset("social/SavedGames");
    engine::SocialService* social = e.service<engine::SocialService>();
    if (!social || !social->authenticated()) {
        list.say(social ? "social/SignedOut" : "social/Failed");
        return;
    }
    ListTexts::setFitted(*list.title, Terms::Format("social/SavesOf", {social->displayName()}), 40);
    social->listSavedGames(
        whenWanted<engine::SocialStatus, const std::vector<engine::SavedGameMetadata>&>(
            list, [](SocialList& l, engine::SocialStatus status,
                     const std::vector<engine::SavedGameMetadata>& saves) {
                if (status != engine::SocialStatus::Success) {
                    l.say("social/Failed");
                    return;
                }
                int shown = 0;
                for (const engine::SavedGameMetadata& save : saves) {
                    if (save.version <= 0 || shown++ == kSavesShown)
                        continue;
                    showSave(l, save);
                }
                l.say(l.lines > 0 ? "" : "social/NoSaves");
            }));
}

void openSocialLeaderboards(engine::Engine& e) {
    SocialList& list = window(e);
    list.reset("social/Leaderboards");
    engine::SocialService* social = e.service<engine::SocialService>();
    std::vector<Gamemode*> modes;
    for (Gamemode* m : Gamemode::thisSet())
        if (m->hybridLeaderboard && !m->hybridLeaderboard->leaderboardId.empty())
            modes.push_back(m);
    if (!social || modes.empty()) {
        list.say(social ? "social/NoScores" : "social/Failed");
        return;
    }
    auto pending = std::make_shared<int>(static_cast<int>(modes.size()));
    auto failed = std::make_shared<bool>(false);
    engine::ScoreQuery query;
    query.maxResults = kScoresPerBoard;
    for (Gamemode* m : modes) {
        const std::string nameTerm = m->nameTerm;
        social->loadScores(
            m->hybridLeaderboard->leaderboardId, query,
            whenWanted<engine::SocialStatus, const engine::ScorePage&>(
                list, [nameTerm, pending, failed](SocialList& l, engine::SocialStatus status,
                                                  const engine::ScorePage& page) {
                    if (status != engine::SocialStatus::Success) {
                        *failed = true;
                    } else if (!page.entries.empty()) {
                        l.addLine(Terms::Text(nameTerm), "", true);
                        for (const engine::ScoreEntry& s : page.entries)
                            l.addLine(std::to_string(s.rank) + ". " + s.displayName,
                                      Terms::Number(static_cast<double>(s.score)), false);
                    }
                    if (--*pending > 0)
                        return;
                    l.say(l.lines > 0 ? "" : *failed ? "social/Failed" : "social/NoScores");
                }));
    }
}

void openSocialAchievements(engine::Engine& e) {
    SocialList& list = window(e);
    list.reset("social/Achievements");
    engine::SocialService* social = e.service<engine::SocialService>();
    if (!social) {
        list.say("social/Failed");
        return;
    }
    social->loadAchievements(
        whenWanted<engine::SocialStatus, const std::vector<engine::AchievementInfo>&>(
            list, [](SocialList& l, engine::SocialStatus status,
                     const std::vector<engine::AchievementInfo>& all) {
                if (status != engine::SocialStatus::Success) {
                    l.say("social/Failed");
                    return;
                }
                for (const engine::AchievementInfo& a : all) {
                    if (a.state == engine::AchievementState::Hidden)
                        continue;
                    const bool done = a.state == engine::AchievementState::Unlocked;
                    l.addLine(achievementLabel(a.id),
                              done ? Terms::Text("social/Unlocked")
                                   : Terms::Percent(std::floor(a.percent)),
                              false);
                }
                l.say(l.lines > 0 ? "" : "social/NoAchievements");
            }));
}

}  // namespace Halvo
