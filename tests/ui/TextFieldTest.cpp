#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "tests/ui/UiFixture.h"

namespace {

using T = engine::InputEvent::Type;

// A field at the top of the screen and a button under it, as a dialog has them.
class TextFieldTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto* at = element("Field", {0.5f, 0.5f}, {0, 200}, {400, 80});
        at->gameObject().addComponent<engine::UiImage>("", engine::Color::white());
        field = at->gameObject().addComponent<engine::TextField>();
        field->textComponent = at->gameObject().addComponent<engine::UiText>("", 30);
        field->textComponent->raycastTarget = false;
        field->placeholder = "Your comment";
        field->onSubmit.add([this](const std::string& t) { submitted.push_back(t); });
        auto* b = element("Other", {0.5f, 0.5f}, {0, -200}, {200, 80});
        b->gameObject().addComponent<engine::UiImage>("", engine::Color::white());
        b->gameObject().addComponent<engine::Button>();
        e.tick(ui_test::kFrame);
    }
    void type(const std::string& text, T kind = T::TextInput) {
        engine::InputEvent ev;
        ev.type = kind;
        ev.text = text;
        e.input().inject(ev);
        e.tick(ui_test::kFrame);
    }
    static constexpr engine::Vec2 kField{270, 680}, kOther{270, 280};
    engine::TextField* field = nullptr;
    std::vector<std::string> submitted;
};

}  // namespace

// Typing reaches the field only once a press gave it the focus; Enter submits what it holds.
TEST_F(TextFieldTest, APressGivesTheFocusAndTheFieldTakesTypingAndEnter) {
    EXPECT_EQ(field->textComponent->text, "Your comment") << "the placeholder while empty";
    type("ignored");
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(e.input().wantsText());
    click(kField);
    EXPECT_TRUE(field->focused());
    EXPECT_TRUE(e.input().wantsText());
    type("Too ");
    type("hard");
    EXPECT_EQ(field->text(), "Too hard");
    EXPECT_EQ(field->textComponent->text.rfind("Too hard", 0), 0u);
    type("", T::TextSubmit);
    EXPECT_EQ(submitted, std::vector<std::string>{"Too hard"});
}

// Keys pressed right after the click, in the frame of its release, are the field's: a player
// who clicks and types at once loses no letter.
TEST_F(TextFieldTest, TextTypedInTheFrameOfTheFocusingClickReachesTheField) {
    e.input().inject({T::MouseDown, 0, kField});
    e.tick(ui_test::kFrame);
    e.input().inject({T::MouseUp, 0, kField});
    engine::InputEvent key;
    key.type = T::TextInput;
    key.text = "T";
    e.input().inject(key);
    e.tick(ui_test::kFrame);
    type("oo");
    EXPECT_EQ(field->text(), "Too");
}

// The backspace removes one whole character, however many bytes it takes, and stops at the
// start; the length limit counts characters.
TEST_F(TextFieldTest, TheBackspaceRemovesWholeCharactersAndTheLimitCountsCharacters) {
    click(kField);
    type("été🦁");
    type("", T::TextBackspace);
    EXPECT_EQ(field->text(), "été");
    for (int i = 0; i < 5; ++i)
        type("", T::TextBackspace);
    EXPECT_EQ(field->text(), "");
    field->maxLength = 3;
    type("ééé");
    type("x");
    EXPECT_EQ(field->text(), "ééé");
}

// A press elsewhere takes the focus away; a hidden field loses it too.
TEST_F(TextFieldTest, APressElsewhereOrHidingTheFieldTakesTheFocusAway) {
    click(kField);
    type("a");
    click(kOther);
    EXPECT_FALSE(field->focused());
    EXPECT_FALSE(e.input().wantsText());
    type("b");
    EXPECT_EQ(field->text(), "a");
    click(kField);
    field->gameObject().setActive(false);
    type("c");
    field->gameObject().setActive(true);
    type("d");
    EXPECT_EQ(field->text(), "a");
    EXPECT_FALSE(field->focused());
}

// What is typed is shown as text, never read as the interface's rich-text tags.
TEST_F(TextFieldTest, TypedAngleBracketsOpenNoTag) {
    click(kField);
    type("<b>bold</b>");
    EXPECT_EQ(field->text(), "<b>bold</b>");
    EXPECT_EQ(field->textComponent->text.find('<'), std::string::npos);
}
