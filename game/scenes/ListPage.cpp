/*
 * Lays out a scrolling column and ties a generator to it in two steps: build returns the parts,
 * then attach hands them over and forwards scroll changes.
 */
#include "game/scenes/ListPage.h"

#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayout.h"
#include "game/ui/ScrollViewGenerator.h"
#include "game/ui/Widgets.h"

namespace Halvo {

// The height assumes a panel of 960 units: top 150 and bottom 30 leave a viewport of 780.
ListPage ListPage::build(engine::Engine& e, engine::GameObject& panel, const std::string& area,
                         float top, float bottom) {
    ListPage page;
    auto* view = Widgets::element(e, &panel, area + "/View", {0.5f, 0}, {0, bottom},
                                  {kLineWidth + 20, 960 - top - bottom}, {0.5f, 0});
    page.view = &view->gameObject();
    page.scroll = page.view->addComponent<engine::ScrollView>();
    auto* content =
        Widgets::element(e, page.view, area + "/List", {0.5f, 1}, {0, 0}, {0, 0}, {0.5f, 1});
    // The content takes the viewport's width of 500, and the paddings of 10 leave 480, exactly
    // kLineWidth.
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    auto* layout = content->gameObject().addComponent<engine::VerticalLayout>();
    layout->fitHeight = true;
    layout->spacing = 12;
    layout->paddingLeft = layout->paddingRight = 10;
    page.scroll->content = content;
    page.content = &content->gameObject();
    return page;
}

void ListPage::attach(ScrollViewGenerator& generator) const {
    generator.scrollRect = scroll;
    generator.viewport = view;
    generator.targetContainer = content;
    // The scroll callback may outlive the generator, so it checks a handle before each call.
    engine::Handle<ScrollViewGenerator> g(&generator);
    scroll->onValueChanged.add([g](float) {
        if (ScrollViewGenerator* list = g.get())
            list->OnScrollCallback();
    });
}

}  // namespace Halvo
