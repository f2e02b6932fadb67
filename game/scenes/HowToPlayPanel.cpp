#include "game/scenes/HowToPlayPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/scenes/HowToPlayPictures.h"
#include "game/shell/HowToPlay.h"
#include "game/ui/OverlayWindow.h"
#include "game/ui/Terms.h"
#include "game/ui/Widgets.h"

namespace Halvo {
namespace {

using engine::Palette;
using engine::TextFit;
using engine::Vec2;

// Canvas units of the 540 × 960 reference canvas. Buttons are 84 units tall: 56
// density-independent pixels on a phone that shows the reference width as 360 of them.
constexpr float kButtonHeight = 84;
constexpr float kButtonWidth = 228;
// The buttons' centre above the canvas bottom: 40 + 42 = 82, which leaves a margin of 40 below
// them.
constexpr float kButtonsY = 40 + kButtonHeight / 2;
constexpr float kTextWidth = 468;
constexpr float kBodyTop = -548;
// What remains between the body's top and the buttons, less a gap of 16: 960 - 548 - 124 - 16 =
// 272. It follows the button constants, so taller buttons shrink the text area.
constexpr float kBodyHeight = 960 + kBodyTop - (kButtonsY + kButtonHeight / 2) - 16;

using Picture = void (*)(engine::Engine&, engine::GameObject*);

// The title and text are keys for Terms::Text, not words to show; the function draws into the
// picture frame it is handed.
struct PageContent {
    const char* title;
    const char* text;
    Picture picture;
};

// Row order is page order. The page count and the dots are derived from the table, so a new row
// needs no other change here.
const std::vector<PageContent>& pageContents() {
    static const std::vector<PageContent> pages = {
        {"howtoplay/TurnTitle", "howtoplay/TurnText", HowToPlayPictures::turning},
        {"howtoplay/GroupTitle", "howtoplay/GroupText", HowToPlayPictures::groups},
        {"howtoplay/MatchTitle", "howtoplay/MatchText", HowToPlayPictures::matchValue},
        {"howtoplay/ChainTitle", "howtoplay/ChainText", HowToPlayPictures::chains},
        {"howtoplay/DangerTitle", "howtoplay/DangerText", HowToPlayPictures::danger},
        {"howtoplay/PowerTitle", "howtoplay/PowerText", HowToPlayPictures::power},
    };
    return pages;
}

// The largest size up to `largest` at which the text, wrapped to `width`, fits `height`.
float fittingSize(const std::string& text, float width, float height, float largest, bool bold) {
    // Goes down one unit at a time and stops at the first size that fits. The size 16 is a floor
    // returned without being measured, so a very long text can still overflow its box.
    float size = largest;
    for (; size > 16; size -= 1) {
        const Vec2 used = TextFit::size(TextFit::wrap(text, size, width, bold), size, bold);
        if (used.x <= width && used.y <= height)
            break;
    }
    return size;
}

// Anchor and pivot are both top centre, so pos.y is the distance of the box's upper edge below the
// parent's top, as a negative number.
engine::UiText* fittedText(engine::Engine& e, engine::GameObject* parent, const char* name,
                           const std::string& text, Vec2 pos, Vec2 size, float largest,
                           engine::Color colour, bool bold) {
    auto* rt = Widgets::element(e, parent, name, {0.5f, 1}, pos, size, {0.5f, 1});
    const float fontSize = fittingSize(text, size.x, size.y, largest, bold);
    engine::UiText* t = Widgets::text(rt, text, fontSize, colour, bold);
    // The size was chosen for text wrapped to this box's width; without wrapping the lines would
    // run past it.
    t->wrap = true;
    return t;
}

// Which page of how many: a row of dots, the current one lit.
void pageDots(engine::Engine& e, engine::GameObject* page, int index, int count) {
    const float step = 24;
    // Centres the row on the page: six dots start at -24 * 5 / 2 = -60 and end at 60.
    const float first = -step * static_cast<float>(count - 1) / 2;
    for (int i = 0; i < count; ++i) {
        auto* rt = Widgets::element(e, page, "HowToPlay/Dot", {0.5f, 1},
                                    {first + step * static_cast<float>(i), -128}, {12, 12});
        Widgets::image(rt, "disc", i == index ? Palette::accent() : Palette::button())
            ->raycastTarget = false;
    }
}

// The parts are stacked by fixed offsets from the top: dots at -128, picture from -150 to -480,
// heading from -490 to -540, then the body. Changing one height means moving what follows.
engine::GameObject* buildPage(engine::Engine& e, engine::GameObject* pages, int index, int count,
                              const PageContent& content) {
    auto* page = Widgets::fill(e, pages, "HowToPlay/Page" + std::to_string(index + 1));
    engine::GameObject* o = &page->gameObject();
    pageDots(e, o, index, count);
    auto* frame =
        Widgets::element(e, o, "HowToPlay/Picture", {0.5f, 1}, {0, -150}, {480, 330}, {0.5f, 1});
    // Decoration takes no presses, here and on the dots.
    Widgets::image(frame, "panel", Palette::backgroundLight())->raycastTarget = false;
    content.picture(e, &frame->gameObject());
    fittedText(e, o, "HowToPlay/Heading", Terms::Text(content.title), {0, -490}, {kTextWidth, 50},
               36, Palette::accent(), true);
    fittedText(e, o, "HowToPlay/Text", Terms::Text(content.text), {0, kBodyTop},
               {kTextWidth, kBodyHeight}, 27, Palette::text(), false);
    // Pages start hidden because they all cover the same area.
    o->setActive(false);
    return o;
}

engine::Button* labelledButton(engine::Engine& e, engine::GameObject* parent, const char* name,
                               float x, const std::string& label) {
    auto* rt =
        Widgets::element(e, parent, name, {0.5f, 0}, {x, kButtonsY}, {kButtonWidth, kButtonHeight});
    engine::Button* b = Widgets::button(rt, Palette::button());
    auto* at = Widgets::fill(e, &rt->gameObject(), std::string(name) + "Label", 6);
    // The width at font size 1 serves as width per unit of size. With 204 units available, a label
    // measuring 10 gets 20.4, and one measuring 5 is capped at 30. An empty label has no width and
    // skips the division.
    const float unitWidth = TextFit::size(label, 1, true).x;
    const float size = unitWidth > 0 ? std::min(30.0f, (kButtonWidth - 24) / unitWidth) : 30.0f;
    Widgets::text(at, label, size, Palette::text(), true);
    return b;
}

// A button that calls `action` on the panel's HowToPlay while it exists.
engine::GameObject* actionButton(engine::Engine& e, engine::GameObject* parent, const char* name,
                                 float x, const std::string& label, HowToPlay& owner,
                                 void (HowToPlay::*action)()) {
    engine::Button* b = labelledButton(e, parent, name, x, label);
    // Captures a handle, not the owner reference, and a member pointer, so one helper serves all
    // four buttons.
    b->onClick.add([h = engine::Handle<HowToPlay>(&owner), action] {
        if (HowToPlay* howTo = h.get())
            (howTo->*action)();
    });
    return &b->gameObject();
}

void buildButtons(engine::Engine& e, engine::GameObject* panel, HowToPlay& h) {
    // Centres at -126 and 126 leave a gap of 24 between the two places.
    const float left = -(kButtonWidth / 2 + 12), right = kButtonWidth / 2 + 12;
    h.previousButton =
        actionButton(e, panel, "HowToPlay/Previous", left, Terms::Text("howtoplay/Previous"), h,
                     &HowToPlay::PhasePrevious);
    // Next, Play and Close share the right-hand place, so no two of them should be visible
    // together.
    h.nextButton = actionButton(e, panel, "HowToPlay/Next", right, Terms::Text("howtoplay/Next"), h,
                                &HowToPlay::PhaseNext);
    h.playButton = actionButton(e, panel, "HowToPlay/Play", right, Terms::Text("howtoplay/Play"), h,
                                &HowToPlay::PlayTutorial);
    h.closeButton = actionButton(e, panel, "HowToPlay/Close", right, Terms::Text("Common/Close"), h,
                                 &HowToPlay::Close);
}

}  // namespace

engine::GameObject* buildHowToPlayPanel(engine::Engine& e, engine::GameObject& canvas) {
    auto* rt = Widgets::fill(e, &canvas, "HowToPlay");
    engine::GameObject* panel = &rt->gameObject();
    // Opaque: with the camera off nothing else is drawn behind it, and presses stop here.
    Widgets::image(rt, "white", Palette::background());
    auto* howTo = panel->addComponent<HowToPlay>();
    howTo->HowToPlayContent = panel;
    // The back key turns the pages back; past the first it closes the pages, except on a first
    // start, whose pages lead to the tutorial match.
    auto* overlay = panel->addComponent<OverlayWindow>();
    overlay->onBack = [h = engine::Handle<HowToPlay>(howTo)] {
        HowToPlay* pages = h.get();
        if (!pages)
            return;
        if (pages->currentPhase > 0)
            pages->PhasePrevious();
        else if (!pages->isFirstTime)
            pages->Close();
    };
    howTo->mainCamera = engine::Camera::main(e);
    auto* title = Widgets::element(e, panel, "HowToPlay/Title", {0.5f, 1}, {0, -70}, {480, 70});
    Widgets::text(title, Terms::Text("howtoplay/Title"), 44, Palette::text(), true);
    auto* pages = Widgets::fill(e, panel, "HowToPlay/Pages");
    const auto& contents = pageContents();
    const int count = static_cast<int>(contents.size());
    for (int i = 0; i < count; ++i)
        howTo->Phases.emplace_back(
            buildPage(e, &pages->gameObject(), i, count, contents[static_cast<std::size_t>(i)]));
    buildButtons(e, panel, *howTo);
    panel->setActive(false);
    return panel;
}

}  // namespace Halvo
