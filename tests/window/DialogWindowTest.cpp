#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/window/WindowApp.h"
#include "engine/platform/AssetsFolder.h"
#include "engine/platform/Localization.h"
#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "game/ui/ConfirmBox.h"
#include "game/ui/DialogsBuilder.h"
#include "game/ui/MessageAlert.h"
#include "game/ui/Terms.h"
#include "tests/window/GameProcess.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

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
    const std::string file = shotPath(name + "-" + language + ".png");
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::filesystem::remove(file);
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    if (!std::getenv("DISPLAY"))
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::Localization tables =
        engine::Localization::loadFolder(engine::AssetsFolder::sourceTreeAssets() / "lang");
    tables.setLanguage(language);
    halvo::window::WindowOptions options;
    options.fixedDelta = true;
    options.screenshots.push_back({file, 0.8});
#if defined(__SANITIZE_ADDRESS__)
    // The window system and GL driver libraries that SDL loads keep allocations no leak check
    // can trace to them; the game's own code is leak-checked by the unit tests.
    __lsan_disable();
#endif
    int code =
        halvo::window::runWindowed(options, [open, &tables](halvo::window::WindowContext& ctx) {
            ctx.engine.setService<engine::Localization>(&tables);
            Halvo::buildDialogs(ctx.engine);
            open();
        });
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
    Halvo::MessageAlert::queue().clear();
    EXPECT_EQ(code, 0);
    return loadPicture(file);
}

void expectColour(const Picture& p, int x, int y, engine::Color c, const char* what) {
    const auto* px = p.at(x, y);
    EXPECT_NEAR(px[0], c.r * 255, 14) << what;
    EXPECT_NEAR(px[1], c.g * 255, 14) << what;
    EXPECT_NEAR(px[2], c.b * 255, 14) << what;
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
