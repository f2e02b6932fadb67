#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/platform/Localization.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/persistence/LocalSaveSystem.h"
#include "game/scenes/LanguagePanel.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/MenuLangSwitchGenerator.h"
#include "game/ui/Terms.h"
#include "tests/support/TestLanguages.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
using engine::GameObject;

// The language panel on a canvas, over the localisation `tables`.
class LanguageList : public testing::Test {
protected:
    // Members are destroyed in reverse order, so the tables and preferences go before the engine.
    // Clearing the services keeps the engine from holding pointers to them while it shuts down.
    void TearDown() override {
        e.setService<engine::Localization>(nullptr);
        e.setService<engine::Preferences>(nullptr);
    }
    // The fixture takes ownership first, as the engine is only given a plain pointer. Call this
    // before `build`, because the buttons are made from the installed tables.
    void install(std::unique_ptr<engine::Localization> l) {
        tables = std::move(l);
        e.setService<engine::Localization>(tables.get());
        e.setService<engine::Preferences>(&preferences);
    }
    void build() {
        GameObject* canvas = e.createObject("Canvas");
        canvas->addComponent<engine::Canvas>();
        panel = e.createObject("Panel", canvas);
        panel->addComponent<engine::RectTransform>()->stretch();
        Halvo::buildLanguagePanel(e, *panel);
        generator = panel->getComponentInChildren<Halvo::MenuLangSwitchGenerator>();
        ASSERT_NE(generator, nullptr);
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            e.tick(kFrame);
    }
    engine::UiText* textOf(GameObject* o) { return o->getComponentInChildren<engine::UiText>(); }

    engine::Engine e;
    engine::MemoryPreferences preferences;
    std::unique_ptr<engine::Localization> tables;
    GameObject* panel = nullptr;
    Halvo::MenuLangSwitchGenerator* generator = nullptr;
};

// Ten small tables, "Language 0" (code "l0") to "Language 9".
std::unique_ptr<engine::Localization> tenLanguages() {
    auto l = std::make_unique<engine::Localization>();
    for (int i = 0; i < 10; ++i) {
        std::string n = std::to_string(i);
        // The raw strings are pieces of one JSON text with the number put in between. For 3 they
        // give the language "Language 3", the code "l3" and the term "Choose 3".
        l->addTable(R"({"language": "Language )" + n + R"(", "code": "l)" + n +
                        R"(", "terms": {"language/Choose": "Choose )" + n + R"("}})",
                    "table" + n);
    }
    return l;
}

}  // namespace

TEST_F(LanguageList, SevenButtonsComeATenthOfASecondApartThenOneAFrame) {
    install(tenLanguages());
    build();
    const double opened = e.clock().time();
    // The two-second limit ends the loop if the buttons never come, and the check below then fails
    // instead of the test hanging.
    while (generator->entriesList.size() < 7 && e.clock().time() - opened < 2)
        e.tick(kFrame);
    // Seven buttons a tenth of a second apart take 0.7 seconds. The margin of one and a half
    // frames is needed because a button can only appear on a tick.
    EXPECT_NEAR(e.clock().time() - opened, 0.7, 1.5 * kFrame);
    // The second 10 shows that the generator stops once the languages run out.
    for (std::size_t expected : {8u, 9u, 10u, 10u}) {
        e.tick(kFrame);
        EXPECT_EQ(generator->entriesList.size(), expected);
    }
    GameObject* last = generator->entriesList.back().get();
    EXPECT_EQ(last->name(), "Language/l9");
    EXPECT_EQ(last->findChild("Text")->getComponent<engine::UiText>()->text, "Language 9");
}

TEST_F(LanguageList, ShowingTheListAgainLeavesOneSetOfButtons) {
    install(tenLanguages());
    build();
    // Thirty ticks are half a second, too short for ten buttons, so the list is hidden while still
    // filling. The next showing is cut off after ten ticks. The last gets 90, or 1.5 seconds,
    // enough for the 0.7 seconds of the first seven and the frames of the rest.
    ticks(30);
    panel->setActive(false);
    panel->setActive(true);
    ticks(10);
    panel->setActive(false);
    panel->setActive(true);
    ticks(90);
    GameObject* list = e.find("Language/List");
    ASSERT_NE(list, nullptr);
    std::set<std::string> names;
    for (GameObject* child : list->children())
        names.insert(child->name());
    // Ten children alone could hide a doubled button beside a missing one; ten different names
    // rule that out.
    EXPECT_EQ(list->children().size(), 10u);
    EXPECT_EQ(names.size(), 10u);
}

TEST_F(LanguageList, APressMakesTheLanguageCurrentKeepsItAndRewritesTheTexts) {
    install(std::make_unique<engine::Localization>(TestLanguages::load("en")));
    build();
    ticks(30);
    GameObject* french = e.find("Language/fr");
    GameObject* english = e.find("Language/en");
    ASSERT_NE(french, nullptr);
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(textOf(french)->text, "Français");
    EXPECT_EQ(textOf(english)->text, "English");
    engine::UiText* prompt = textOf(e.find("Language/Prompt"));
    const std::string englishPrompt = prompt->text;
    EXPECT_EQ(englishPrompt, tables->text("language/Choose"));

    french->getComponent<engine::Button>()->onClick.invoke();
    EXPECT_EQ(tables->currentCode(), "fr");
    EXPECT_NE(prompt->text, englishPrompt);
    EXPECT_EQ(prompt->text, tables->text("language/Choose"));
    EXPECT_EQ(french->getComponent<engine::UiImage>()->color, engine::Palette::accent());
    EXPECT_EQ(english->getComponent<engine::UiImage>()->color, engine::Palette::button());

    // The next start reads the choice back, whatever the system's language.
    auto next = TestLanguages::load();
    next.chooseStartLanguage(preferences, "en_GB.UTF-8", nullptr, nullptr);
    EXPECT_EQ(next.currentCode(), "fr");
}

TEST_F(LanguageList, AHiddenTextCatchesUpWhenShownAgain) {
    install(std::make_unique<engine::Localization>(TestLanguages::load("en")));
    GameObject* o = e.createObject("Label");
    auto* text = o->addComponent<engine::UiText>();
    auto* term = o->addComponent<Halvo::LocalizedText>();
    term->setTerm("Common/Yes");
    EXPECT_EQ(text->text, "Yes");
    o->setActive(false);
    tables->setLanguage("fr");
    EXPECT_EQ(text->text, "Yes");
    o->setActive(true);
    EXPECT_EQ(text->text, "Oui");
    e.destroy(o);
    tables->setLanguage("en");  // nothing is left listening
}

TEST(LocalizedTextLife, AnEngineTornDownLeavesNoListener) {
    // The event is shared by the whole process, so the test compares with the count found at the
    // start and does not expect zero.
    const std::size_t before = Halvo::Terms::LanguageChanged().size();
    {
        // The inner scope destroys the engine before the last check, with the object still alive
        // in it. The text must therefore sign off during the teardown, without an explicit
        // destroy.
        engine::Engine e;
        GameObject* o = e.createObject("Label");
        o->addComponent<engine::UiText>();
        o->addComponent<Halvo::LocalizedText>();
        EXPECT_EQ(Halvo::Terms::LanguageChanged().size(), before + 1);
    }
    EXPECT_EQ(Halvo::Terms::LanguageChanged().size(), before);
}
