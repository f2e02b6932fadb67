#include "game/scenes/ListPage.h"

#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayout.h"
#include "game/ui/ScrollViewGenerator.h"
#include "game/ui/Widgets.h"

namespace Halvo {

ListPage ListPage::build(engine::Engine& e, engine::GameObject& panel, const std::string& area,
                         float top, float bottom, float lineHeight) {
    ListPage page;
    const float room = 960 - top - bottom;
    float height = room;
    if (lineHeight > 0) {
        const float pitch = lineHeight + kSpacing;
        height = std::floor((room + kSpacing) / pitch) * pitch - kSpacing;
    }
    auto* view = Widgets::element(e, &panel, area + "/View", {0.5f, 0}, {0, bottom + room - height},
                                  {kLineWidth + 20, height}, {0.5f, 0});
    page.view = &view->gameObject();
    page.scroll = page.view->addComponent<engine::ScrollView>();
    auto* content =
        Widgets::element(e, page.view, area + "/List", {0.5f, 1}, {0, 0}, {0, 0}, {0.5f, 1});
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    auto* layout = content->gameObject().addComponent<engine::VerticalLayout>();
    layout->fitHeight = true;
    layout->spacing = kSpacing;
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
