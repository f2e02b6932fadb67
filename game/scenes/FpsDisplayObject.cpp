#include "game/scenes/FpsDisplayObject.h"

#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/diagnostics/FPSDisplay.h"
#include "game/ui/Widgets.h"

namespace Halvo {

engine::GameObject* buildFpsDisplay(engine::Engine& e) {
    engine::GameObject* root = e.createObject("FPSDisplay");
    // Drawn above the menus and dialogs, so the rate stays readable over them.
    root->addComponent<engine::Canvas>()->sortingOrder = 1000;
    auto* mark = Widgets::element(e, root, "FPSDisplay/Mark", {0, 1}, {12, -12}, {18, 18}, {0, 1});
    engine::UiImage* image = Widgets::image(mark, "white", engine::Palette::accent());
    image->raycastTarget = false;
    auto* textAt =
        Widgets::element(e, root, "FPSDisplay/Text", {0, 1}, {36, -4}, {140, 34}, {0, 1});
    engine::UiText* text = Widgets::text(textAt, "", 22, engine::Palette::text(), true);
    text->alignment = engine::TextAlign::Left;
    // The hooks come last: a copy destroys itself in its creation, with the parts above.
    auto* display = root->addComponent<FPSDisplay>();
    display->fpsText = text;
    display->fpsHighLowImage = image;
    return root;
}

}  // namespace Halvo
