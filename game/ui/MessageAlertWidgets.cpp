#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/ui/DialogNames.h"
#include "game/ui/DialogsLayout.h"
#include "game/ui/MessageAlert.h"
#include "game/ui/Widgets.h"

namespace Halvo {
namespace {

using engine::Color;
using engine::Palette;
using engine::Vec2;
namespace N = DialogNames;

constexpr Vec2 kBannerSize{500, 104};
// Shown under the panels' header (its back button and title end 112 units from the top).
constexpr float kShownY = -124, kHiddenY = 90;
// The banner's clip: it slides in, stays long enough to read two lines, and fades away.
constexpr float kInSeconds = 0.3f, kStaySeconds = 2.4f, kOutSeconds = 0.4f;

// Makes one style: a bar and an icon in the same colour on a layer of their own, so SetStyle can
// switch the whole style with a single setActive. The bar is 500 - 40 = 460 wide. The layer starts
// inactive, so no style shows before SetStyle has chosen one.
engine::GameObject* style(engine::Engine& e, engine::GameObject* banner, const char* name,
                          const char* icon, Color color) {
    engine::GameObject* s = &Widgets::fill(e, banner, name)->gameObject();
    auto* bar = Widgets::element(e, s, std::string(name) + "Bar", {0.5f, 0}, {0, 10},
                                 {kBannerSize.x - 40, 5}, {0.5f, 0});
    Widgets::image(bar, "white", color)->raycastTarget = false;
    auto* mark =
        Widgets::element(e, s, std::string(name) + "Icon", {0, 0.5f}, {18, 0}, {56, 56}, {0, 0.5f});
    Widgets::image(mark, icon, color)->raycastTarget = false;
    s->setActive(false);
    return s;
}

// Returns a function that builds a new sequence when called. It captures raw pointers, so the
// banner and its group must live as long as the clip; they sit on the same object as the
// TweenAnimation that holds it.
engine::TweenAnimation::Clip bannerClip(engine::RectTransform* banner, engine::CanvasGroup* group) {
    return [banner, group](engine::Engine& e) -> engine::TweenPtr {
        // The builder and the end of the previous run both leave the banner inactive.
        banner->gameObject().setActive(true);
        auto& tw = e.tweens();
        auto y = [banner] { return banner->anchoredPosition.y; };
        auto setY = [banner](float v) { banner->anchoredPosition.y = v; };
        auto alpha = [group] { return group->alpha; };
        auto setAlpha = [group](float v) { group->alpha = v; };
        // A finished run leaves y at -24, so the start values are set again or a second alert
        // would not slide in.
        banner->anchoredPosition.y = kHiddenY;
        group->alpha = 0;
        auto seq = tw.sequence(&banner->gameObject());
        seq->append(tw.floatTo(y, setY, kShownY, kInSeconds));
        // Joined, the fade-in runs beside the slide instead of after it. The sequence reaches full
        // alpha at 0.3 s, stays until 2.7 s and is gone at 3.1 s; MessageAlert, looking every 0.3
        // s, notices at about 3.3 s.
        seq->join(tw.floatTo(alpha, setAlpha, 1, kInSeconds));
        seq->appendInterval(kStaySeconds);
        seq->append(tw.floatTo(alpha, setAlpha, 0, kOutSeconds));
        seq->appendCallback([banner] { banner->gameObject().setActive(false); });
        // Alerts go on while the game stands still under a dialog or the pause.
        seq->setRealTime();
        return seq;
    };
}

}  // namespace

void buildMessageAlertWidgets(engine::Engine& e, engine::GameObject* parent, MessageAlert& a) {
    auto* banner =
        Widgets::element(e, parent, N::Banner, {0.5f, 1}, {0, kHiddenY}, kBannerSize, {0.5f, 1});
    auto* group = banner->gameObject().addComponent<engine::CanvasGroup>();
    group->alpha = 0;
    // A banner only tells: taps go through it.
    group->blocksRaycasts = false;
    Widgets::image(banner, "panel", Color{0.07f, 0.09f, 0.16f, 0.94f});
    a.StyleInformation =
        style(e, &banner->gameObject(), N::StyleInformation, "icon_play", Palette::dock());
    a.StyleError = style(e, &banner->gameObject(), N::StyleError, "icon_cross", Palette::danger());
    a.StyleAchievement =
        style(e, &banner->gameObject(), N::StyleAchievement, "icon_star", Palette::accent());
    a.StyleDailyObjectivet = style(e, &banner->gameObject(), N::StyleDailyObjective, "icon_check",
                                   Palette::elements()[2]);
    // The text starts at 88, clear of the icon, which ends at 18 + 56 = 74. Its width of 500 - 88
    // - 18 = 394 leaves a margin of 18 on the right.
    auto* text = Widgets::element(e, &banner->gameObject(), N::AlertText, {0, 0.5f}, {88, 2},
                                  {kBannerSize.x - 88 - 18, kBannerSize.y - 22}, {0, 0.5f});
    a.messageUI = Widgets::text(text, "", 22, Palette::text());
    a.messageUI->alignment = engine::TextAlign::Left;
    a.messageUI->wrap = true;
    a.anim = banner->gameObject().addComponent<engine::TweenAnimation>();
    a.anim->clip = bannerClip(banner, group);
    a.audioSource = "UiOpenPanel";
    banner->gameObject().setActive(false);
}

}  // namespace Halvo
