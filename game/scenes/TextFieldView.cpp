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
    if (TextField* field = field_.get())
        field->lookChanged = [view = engine::Handle<TextFieldView>(this)] {
            // Before its first update the view has nothing written that could be stale.
            if (TextFieldView* v = view.get(); v && v->written_)
                v->refresh();
        };
}

void TextFieldView::lateUpdate() {
    ++frameCalls_;
    if (!found_)
        findParts();
    // From now on the field tells the view of each change.
    setHookWanted(FrequentHook::LateUpdate, false);
    refresh();
}

void TextFieldView::refresh() {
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
