#include "game/scenes/TextFieldView.h"

#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiText.h"
#include "game/common/TextField.h"

namespace Halvo {

void TextFieldView::lateUpdate() {
    auto* field = gameObject().getComponent<TextField>();
    if (!field)
        return;
    if (auto* ui = gameObject().getComponent<engine::UiText>()) {
        ui->text = field->text();
        ui->color = field->color();
    }
    if (auto* world = gameObject().getComponent<engine::TextMesh>()) {
        world->text = field->text();
        world->color = field->color();
    }
}

}  // namespace Halvo
