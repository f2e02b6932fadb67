#include "game/scenes/TextFieldView.h"

#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiText.h"
#include "game/common/TextField.h"

namespace Halvo {

void TextFieldView::findParts() {
    // Its parts are made with it, before its first update: looked up once, not every frame.
    found_ = true;
    field_ = engine::Handle<TextField>(gameObject().getComponent<TextField>());
    ui_ = engine::Handle<engine::UiText>(gameObject().getComponent<engine::UiText>());
    world_ = engine::Handle<engine::TextMesh>(gameObject().getComponent<engine::TextMesh>());
}

void TextFieldView::lateUpdate() {
    if (!found_)
        findParts();
    TextField* field = field_.get();
    if (!field)
        return;
    if (written_ && field->text() == shownText_ && field->color() == shownColor_)
        return;
    written_ = true;
    shownText_ = field->text();
    shownColor_ = field->color();
    if (auto* ui = ui_.get()) {
        ui->text = shownText_;
        ui->color = shownColor_;
    }
    if (auto* world = world_.get()) {
        world->text = shownText_;
        world->color = shownColor_;
    }
}

}  // namespace Halvo
