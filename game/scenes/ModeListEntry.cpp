#include "game/scenes/ModeListEntry.h"

#include <algorithm>
#include <string>

#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/modes/Gamemode.h"
#include "game/modes/MenuGameModeButton.h"
#include "game/modes/StageMapBuilder.h"
#include "game/ui/ModeListNames.h"
#include "game/ui/Terms.h"
#include "game/ui/Widgets.h"

namespace Halvo {
namespace {

using engine::Palette;
using engine::Vec2;
namespace N = ModeListNames;

constexpr float kStagedHeight = 352;
constexpr float kArcadeHeight = 236;
constexpr float kButtonHeight = 84;
constexpr float kIconSize = 62;

// An element as wide as its parent less `inset` on each side, `height` tall, its top `top` units
// below the parent's top.
engine::RectTransform* row(engine::Engine& e, engine::GameObject* parent, const char* name,
                           float top, float height, float inset = 16) {
    auto* rt =
        Widgets::element(e, parent, name, {0, 1}, {0, -top}, {-2 * inset, height}, {0.5f, 1});
    // Stretches the anchors to the parent's right edge, which turns the negative width into a
    // difference: in a parent 508 wide, an inset of 16 gives a row 476 wide.
    rt->anchorMax = {1, 1};
    return rt;
}

// A text as large as fits `width` in every language, up to `size`.
float fitting(const std::string& text, float width, float size, bool bold) {
    // Text width is taken to grow in step with the font size, so one measurement at size 1 is
    // enough. A text 10 wide at size 1 gets 13.6 in a width of 136. An empty text measures 0 and
    // keeps the full size, which avoids dividing by zero.
    const float unit = engine::TextFit::size(text, 1, bold).x;
    return unit > 0 ? std::min(size, width / unit) : size;
}

engine::UiText* label(engine::RectTransform* at, const std::string& text, float size,
                      engine::Color color, engine::TextAlign align, bool bold = false) {
    auto* t = Widgets::text(at, text, size, color, bold);
    t->alignment = align;
    return t;
}

// The longest name a player sees in the list, in the current language.
std::string longestModeName() {
    std::string longest;
    for (const Gamemode* m : Gamemode::GamemodesWithoutHidden())
        if (engine::TextFit::size(m->modeName, 1, true).x >
            engine::TextFit::size(longest, 1, true).x)
            longest = m->modeName;
    return longest;
}

void buildHeader(engine::Engine& e, engine::GameObject& root, MenuGameModeButton& b) {
    auto* name = Widgets::element(e, &root, N::Name, {0, 1}, {16, -12}, {290, 44}, {0, 1});
    // Every name in one size: the largest at which the longest one fits.
    b.modeName = label(name, "", fitting(longestModeName(), 290, 30, true), Palette::text(),
                       engine::TextAlign::Left, true);
    auto* badge = Widgets::element(e, &root, N::Status, {1, 1}, {-14, -14}, {156, 36}, {1, 1});
    b.ToColorByModeType = Widgets::image(badge, "panel", Palette::button());
    b.ToColorByModeType->raycastTarget = false;
    b.StageTypeColor = Palette::hex(0x9C4A1A);
    const std::string longest =
        std::max(Terms::Text("keyword/stageMode"), Terms::Text("keyword/arcadeMode"),
                 [](auto& x, auto& y) { return x.size() < y.size(); });
    b.statusText =
        label(Widgets::fill(e, &badge->gameObject(), "ModeList/StatusText", 4), "",
              fitting(longest, 136, 20, false), Palette::text(), engine::TextAlign::Center);
    // Under the badge, right of the description.
    auto* icon = Widgets::element(e, &root, "ModeList/Icon", {1, 1}, {-16, -54},
                                  {kIconSize, kIconSize}, {1, 1});
    b.modeImage = Widgets::image(icon, "", engine::Color::white());
    b.modeImage->preserveAspect = true;
    // A sticker across the icon's lower edge: in the title's row it ran into long names.
    auto* tag = Widgets::element(e, &root, N::NewTag, {1, 1},
                                 {-16 - kIconSize / 2, -54 - kIconSize + 4}, {80, 26});
    Widgets::image(tag, "panel", Palette::accent())->raycastTarget = false;
    const std::string fresh = Terms::Text("modelist/New");
    label(Widgets::fill(e, &tag->gameObject(), "ModeList/NewText", 3), fresh,
          fitting(fresh, 70, 16, true), Palette::textOutline(), engine::TextAlign::Center, true)
        ->outlineWidth = 0;
    b.newModeTag = &tag->gameObject();
}

void buildTexts(engine::Engine& e, engine::GameObject& root, MenuGameModeButton& b) {
    engine::RectTransform* details = row(e, &root, N::Details, 56, 58);
    details->sizeDelta.x -= kIconSize + 12;  // the icon's room
    details->anchoredPosition.x -= (kIconSize + 12) / 2;
    b.details = label(details, "", 17, Palette::text(), engine::TextAlign::Left);
    b.details->wrap = true;
    b.details->shrinkToFit = true;  // three lines of a long translation get a smaller font
    auto* best =
        Widgets::element(e, &root, "ModeList/BestLabel", {0, 1}, {16, -116}, {110, 30}, {0, 1});
    const std::string bestText = Terms::Text("modelist/Best");
    label(best, bestText, fitting(bestText, 110, 22, false), Palette::text(),
          engine::TextAlign::Left);
    auto* value = Widgets::element(e, &root, N::Best, {0, 1}, {130, -116}, {160, 30}, {0, 1});
    b.hiScoreText = label(value, "", 24, Palette::accent(), engine::TextAlign::Left, true);
    auto* bonus = Widgets::element(e, &root, N::XpBonus, {1, 1}, {-16, -116}, {200, 30}, {1, 1});
    const std::string widestBonus = Terms::Format("modelist/XpBonus", {Terms::Percent(300)});
    b.xpBonusText = label(bonus, "", fitting(widestBonus, 200, 22, false), Palette::accent(),
                          engine::TextAlign::Right);
    b.xpBonus = &bonus->gameObject();
}

engine::Button* playButton(engine::Engine& e, engine::GameObject* panel, MenuGameModeButton& b) {
    auto* at = Widgets::element(e, panel, "ModeList/Play", {0, 0.5f}, {0, 0}, {240, kButtonHeight},
                                {0, 0.5f});
    engine::Button* button = Widgets::button(at, Palette::hex(0x2E9E5B));
    b.playButtonText =
        label(Widgets::fill(e, &at->gameObject(), N::PlayLabel, 8), Terms::Text("modelist/Play"),
              28, Palette::text(), engine::TextAlign::Center, true);
    // The handle refers to the component made along with this button, so a click reaches its own
    // entry, and does nothing once that entry is gone.
    engine::Handle<MenuGameModeButton> entry(&b);
    button->onClick.add([entry] {
        if (entry)
            entry->Play();
    });
    return button;
}

engine::Button* boardButton(engine::Engine& e, engine::GameObject* panel, MenuGameModeButton& b) {
    auto* at = Widgets::element(e, panel, "ModeList/Leaderboard", {1, 0.5f}, {0, 0},
                                {kButtonHeight, kButtonHeight}, {1, 0.5f});
    engine::Button* button = Widgets::button(at, Palette::button());
    // An inset of 20 on each side of the 84 unit button leaves a 44 unit square for the star.
    Widgets::image(Widgets::fill(e, &at->gameObject(), "ModeList/LeaderboardIcon", 20), "icon_star",
                   Palette::accent())
        ->raycastTarget = false;
    engine::Handle<MenuGameModeButton> entry(&b);
    button->onClick.add([entry] {
        if (entry)
            entry->ShowLeaderboard();
    });
    return button;
}

// The free label and the price share one rectangle, ending 96 units from the panel's right edge:
// 84 for the leaderboard button and a gap of 12. Both are left active here, so the component must
// hide one of them.
void buildPrice(engine::Engine& e, engine::GameObject* panel, MenuGameModeButton& b) {
    auto* free = Widgets::element(e, panel, N::FreePlay, {1, 0.5f}, {-96, 0}, {140, 60}, {1, 0.5f});
    const std::string freeText = Terms::Text("modelist/Free");
    label(free, freeText, fitting(freeText, 140, 26, true), Palette::text(),
          engine::TextAlign::Right, true);
    b.FreePlay = &free->gameObject();
    auto* pay = Widgets::element(e, panel, N::Pay2Play, {1, 0.5f}, {-96, 0}, {140, 60}, {1, 0.5f});
    auto* star = Widgets::element(e, &pay->gameObject(), "ModeList/CostStar", {1, 0.5f}, {0, 0},
                                  {36, 36}, {1, 0.5f});
    Widgets::image(star, "icon_star", Palette::accent())->raycastTarget = false;
    // The cost ends 42 units from the right, past the star's 36 and a gap of 6. Being
    // right-aligned, it grows to the left, away from the star.
    auto* cost =
        Widgets::element(e, &pay->gameObject(), N::Cost, {1, 0.5f}, {-42, 0}, {96, 60}, {1, 0.5f});
    b.Cost2Play = label(cost, "", 28, Palette::accent(), engine::TextAlign::Right, true);
    b.Pay2Play = &pay->gameObject();
}

void buildBottom(engine::Engine& e, engine::GameObject& root, MenuGameModeButton& b) {
    auto* play =
        Widgets::element(e, &root, N::PlayPanel, {0, 0}, {0, 10}, {-28, kButtonHeight}, {0.5f, 0});
    play->anchorMax = {1, 0};
    b.PlayPanel = &play->gameObject();
    b.PlayButton = playButton(e, b.PlayPanel, b);
    b.Leaderboard = boardButton(e, b.PlayPanel, b);
    buildPrice(e, b.PlayPanel, b);

    auto* locked = Widgets::element(e, &root, N::LockedPanel, {0, 0}, {0, 10}, {-28, kButtonHeight},
                                    {0.5f, 0});
    locked->anchorMax = {1, 0};
    Widgets::image(locked, "panel", engine::Color{0, 0, 0, 0.35f})->raycastTarget = false;
    auto* text = Widgets::element(e, &locked->gameObject(), "ModeList/LockedLabel", {0, 0.5f},
                                  {20, 0}, {280, 60}, {0, 0.5f});
    const std::string lockedText = Terms::Text("modelist/Locked");
    const std::string inRewards = Terms::Text("modelist/LockedInRewards");
    // One size for both wordings, so that entries side by side read alike.
    const float size =
        std::min(fitting(lockedText, 280, 26, false), fitting(inRewards, 280, 26, false));
    b.lockedHow = label(text, lockedText, size, Palette::text(), engine::TextAlign::Left);
    auto* level = Widgets::element(e, &locked->gameObject(), N::LockedLevel, {1, 0.5f}, {-20, 0},
                                   {150, 60}, {1, 0.5f});
    b.LockedText = label(level, "", 30, Palette::accent(), engine::TextAlign::Right, true);
    b.LockedPanel = &locked->gameObject();
}

// Fills a fresh root object. The rectangle comes first because the background image is placed on
// it, and the component must exist before the helpers run, since they write into its fields.
void buildEntry(engine::GameObject& root) {
    engine::Engine& e = root.engine();
    auto* rt = root.addComponent<engine::RectTransform>();
    // Starts at the taller height; the width of 0 becomes the full width of the list once the
    // anchors are stretched on the next line.
    rt->place({0, 1}, {0, 0}, {0, kStagedHeight}, {0.5f, 1});
    rt->anchorMax = {1, 1};
    Widgets::image(rt, "panel", Palette::backgroundLight())->raycastTarget = false;
    auto* b = root.addComponent<MenuGameModeButton>();
    b->heightWithStages = kStagedHeight;
    b->heightWithoutStages = kArcadeHeight;
    buildHeader(e, root, *b);
    buildTexts(e, root, *b);
    // Fixed width, so the strip is laid out right before the list's layout places the entry.
    b->stagesMapGenerator = buildStageMap(e, root, {0, kStagedHeight / 2 - 200}, {460, 100});
    buildBottom(e, root, *b);
}

}  // namespace

// Pairs the object name with the function that builds it, so calling this creates no entry yet.
engine::Template modeListEntryTemplate() {
    return {N::Entry, buildEntry};
}

// This entry has no component of its own and takes no clicks; it is a rectangle as wide as the
// list with one text in it.
engine::Template modeListMoreTemplate() {
    return {N::More, [](engine::GameObject& root) {
                auto* rt = root.addComponent<engine::RectTransform>();
                rt->place({0, 1}, {0, 0}, {0, 110}, {0.5f, 1});
                rt->anchorMax = {1, 1};
                auto* at = Widgets::fill(root.engine(), &root, "ModeList/MoreText", 16);
                auto* t =
                    Widgets::text(at, Terms::Text("modelist/More"), 22, engine::Palette::text());
                // With an inset of 16 the text has 78 units of height, so a long translation can
                // run over several lines.
                t->wrap = true;
            }};
}

}  // namespace Halvo
