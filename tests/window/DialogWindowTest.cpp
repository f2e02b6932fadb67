#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "game/ui/ConfirmBox.h"
#include "game/ui/DialogsBuilder.h"
#include "game/ui/MessageAlert.h"
#include "game/ui/Terms.h"
#include "tests/window/WindowShot.h"

using namespace window_test;

namespace {

// Where the widgets of a closed-picture question sit in the 540 × 960 window (pixels from the
// top left): a point of the box's own panel, and points of the Yes and No buttons beside
// their labels, and the middle of the Yes label. The quit question takes its row's least
// height in both languages, so the box of a titled question is 338 pixels tall, centred.
constexpr int kBoxX = 48, kBoxY = 480;
constexpr int kYesX = 84, kNoX = 296, kButtonsY = 585;
constexpr int kYesLabelX = 164;
// A point of the banner's panel, left of its icon (the banner shows under the panels' header).
constexpr int kBannerX = 30, kBannerY = 176;

// The dialogs drawn by the window in `language`, after `open` asked its question.
Picture shootDialog(const std::string& name, const std::string& language, void (*open)()) {
    const ForgottenRun forgotten;  // the alert queue outlives the window's engine
    const std::string file = freshShot(name + "-" + language + ".png");
    halvo::window::WindowOptions options;
    options.screenshots.push_back({file, 0.8});
    std::unique_ptr<TestLanguages> languages;
    int code =
        runShotWindow(options, [open, &language, &languages](halvo::window::WindowContext& ctx) {
            languages = std::make_unique<TestLanguages>(ctx.engine, language);
            Halvo::buildDialogs(ctx.engine);
            open();
            ctx.onClose = [&languages] { languages.reset(); };
        });
    EXPECT_EQ(code, 0);
    return loadPicture(file);
}

void quitQuestionAndAlert() {
    Halvo::ConfirmBox::Confirm(Halvo::Terms::Text("Common/quit confirm"),
                               Halvo::Terms::Text("Common/Game mode"), nullptr, nullptr);
    Halvo::MessageAlert::Add(Halvo::Terms::Text("general_ui/DailyChallengesNew"));
}

void spendQuestion() {
    Halvo::ConfirmBox::IapSpendConfirm(Halvo::Terms::Text("Common/quit confirm"), 15, nullptr,
                                       nullptr);
}

// Pixels of the star's gold in the square of half size `half` around (cx, cy).
int goldPixels(const Picture& p, int cx, int cy, int half) {
    const engine::Color gold = engine::Palette::accent();
    int n = 0;
    for (int y = cy - half; y < cy + half; ++y) {
        for (int x = cx - half; x < cx + half; ++x) {
            const auto* c = p.at(x, y);
            n += std::abs(c[0] - gold.r * 255) + std::abs(c[1] - gold.g * 255) +
                             std::abs(c[2] - gold.b * 255) <
                         40
                     ? 1
                     : 0;
        }
    }
    return n;
}

}  // namespace

TEST(DialogWindow, TheWindowDrawsTheQuestionAndTheBannerInEitherLanguage) {
    Picture english = shootDialog("dialog", "en", quitQuestionAndAlert);
    Picture french = shootDialog("dialog", "fr", quitQuestionAndAlert);
    ASSERT_FALSE(english.empty());
    ASSERT_FALSE(french.empty());
    for (const Picture* p : {&english, &french}) {
        expectColour(*p, kBoxX, kBoxY, engine::Palette::backgroundLight(), "box");
        expectColour(*p, kYesX, kButtonsY, engine::Palette::button(), "Yes");
        expectColour(*p, kNoX, kButtonsY, engine::Color{0.32f, 0.34f, 0.44f, 1}, "No");
        expectColour(*p, kBannerX, kBannerY, engine::Color{0.07f, 0.09f, 0.16f, 1}, "banner");
    }
    // "Yes" and "Oui" are not the same drawing.
    EXPECT_GT(differingShare(english, french, kYesLabelX, kButtonsY, 24), 0.05);
}

TEST(DialogWindow, TheCurrencyButtonShowsTheStarBesideTheCost) {
    Picture spend = shootDialog("dialog-spend", "en", spendQuestion);
    ASSERT_FALSE(spend.empty());
    // Without a title the box is 90 pixels shorter and stays centred: the buttons sit 45
    // higher. The star is left of the cost.
    const int buttonsY = kButtonsY - 45;
    EXPECT_GT(goldPixels(spend, kYesLabelX - 42, buttonsY, 22), 200);
    EXPECT_GT(goldPixels(spend, kYesLabelX + 24, buttonsY, 30), 60);
}
