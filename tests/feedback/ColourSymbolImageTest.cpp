#include "engine/ui/UiImage.h"
#include "game/feedback/ColourSymbol.h"
#include "game/persistence/SavedSettings.h"
#include "tests/feedback/FeedbackFixture.h"
#include "tests/support/ForgottenRun.h"

using namespace Halvo;
using feedback_test::FeedbackFixture;
using feedback_test::kFrame;

namespace {

class ColourSymbolImage : public FeedbackFixture {
protected:
    ForgottenRun forgotten;  // class-wide state: forgotten before the test and after it
    void SetUp() override {
        SavedSettings::Instance().Register(settingName(SettingsBoolEnum::ColourBlindAid), true,
                                           nullptr);
    }
};

}  // namespace

// The preview of the next element is an interface picture: the symbol is written into it.
TEST_F(ColourSymbolImage, AnInterfacePictureShowsTheSymbolOfItsClass) {
    engine::GameObject* o = make("Preview/Symbol");
    auto* image = o->addComponent<engine::UiImage>();
    auto* symbol = o->addComponent<ColourSymbol>();
    struct Case {
        int colourClass;
        const char* picture;
        bool shown;
    } cases[] = {{0, "symbol_circle", true},
                 {2, "symbol_square", true},
                 {5, "symbol_diamond", true},
                 {8, "symbol_circle", true},  // beyond the eight symbols the list starts again
                 {-1, "symbol_circle", false}};
    // Class 8 wraps to 8 - 8 = 0, the circle. For -1 the sprite name is the same as in the case
    // before, so only the alpha shows that it is hidden.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colourClass);
        symbol->colourClass = c.colourClass;
        e.tick(kFrame);
        EXPECT_EQ(image->sprite, c.picture);
        EXPECT_EQ(image->color.a > 0, c.shown);
    }
    SavedSettings::Instance().Set(settingName(SettingsBoolEnum::ColourBlindAid), false);
    symbol->colourClass = 3;
    e.tick(kFrame);
    EXPECT_EQ(image->sprite, "symbol_cross");
    EXPECT_EQ(image->color.a, 0);
}
