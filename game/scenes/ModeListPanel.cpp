/*
 * Builds the scrolling list of game modes: a view below the panel's header, a content object that
 * grows with its entries, and a separate generator that creates those entries from templates. The
 * generator receives the view, the content and the templates here, and scrolling calls back into
 * it.
 */
#include "game/scenes/ModeListPanel.h"

#include "engine/scene/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayout.h"
#include "game/modes/MenuGeneratorGameMode.h"
#include "game/scenes/ModeListEntry.h"
#include "game/ui/ModeListNames.h"
#include "game/ui/Widgets.h"

namespace Halvo {
namespace {

namespace N = ModeListNames;

constexpr float kTopFree = 150;
constexpr float kMargin = 16;

}  // namespace

void buildModeListPanel(engine::Engine& e, engine::GameObject& panel) {
    auto* view = Widgets::fill(e, &panel, N::View);
    // Size and shift together leave 150 free at the top and 16 at the bottom. In a panel 960 high
    // the view is 794 high and its centre moves down by 67.
    view->sizeDelta = {-2 * kMargin, -(kTopFree + kMargin)};
    view->anchoredPosition = {0, -(kTopFree - kMargin) / 2};
    auto* scroll = view->gameObject().addComponent<engine::ScrollView>();
    auto* group = view->gameObject().addComponent<engine::CanvasGroup>();

    engine::GameObject* content = e.createObject(N::Content, &view->gameObject());
    auto* contentRect = content->addComponent<engine::RectTransform>();
    // The content hangs from the top of the view with no height of its own; the layout's fitHeight
    // makes it grow downwards as entries are added.
    contentRect->place({0, 1}, {0, 0}, {0, 0}, {0.5f, 1});
    contentRect->anchorMax = {1, 1};
    auto* layout = content->addComponent<engine::VerticalLayout>();
    layout->fitHeight = true;
    layout->spacing = 16;
    scroll->content = contentRect;

    engine::GameObject* listObject = e.createObject(N::List, &panel);
    // The object stays inactive while its fields are filled, so the generator does not start with
    // half of them unset. It must be activated again at the end.
    listObject->setActive(false);
    auto* list = listObject->addComponent<MenuGeneratorGameMode>();
    list->scrollRect = scroll;
    list->targetContainer = content;
    list->viewport = &view->gameObject();
    list->containerCanvasGroup = group;
    list->gameModeEntryTemplate = modeListEntryTemplate();
    list->moreMessageTemplate = modeListMoreTemplate();
    // The tutorial is played from the how-to-play pages, and the benchmark is no game.
    list->modesToIgnore = {GameModesEnum::Tutorial, GameModesEnum::Benchmark};
    engine::Handle<MenuGeneratorGameMode> handle(list);
    // The scroll position passed in is ignored; the generator is just told that it changed,
    // provided it still exists.
    scroll->onValueChanged.add([handle](float) {
        if (handle)
            handle->OnScrollCallback();
    });
    listObject->setActive(true);
}

}  // namespace Halvo
