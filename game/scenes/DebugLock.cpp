#include "game/scenes/DebugLock.h"

#include <memory>
#include <string>

#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/diagnostics/DestroyOnPassword.h"
#include "game/persistence/GameConfig.h"
#include "game/scenes/DebugWidgets.h"
#include "game/ui/DebugNames.h"
#include "game/ui/Terms.h"
#include "game/ui/Widgets.h"

namespace Halvo {
namespace {

using engine::Palette;
namespace N = DebugNames;
namespace W = DebugWidgets;

constexpr float kKeyWidth = 150;
// Keys 150 wide at a pitch of 160 leave gaps of 10, and three of them span 470 of the canvas's 540
// units.
constexpr float kKeyPitch = 160;
constexpr float kKeysTop = -360;
constexpr std::size_t kMaxCodeLength = 32;

// The typed code, shown as one dot per digit.
struct TypedCode {
    // The real digits stay here; the text on screen receives only as many asterisks as there are
    // digits.
    std::string digits;
    engine::Handle<engine::UiText> shown;
    void show() {
        if (engine::UiText* t = shown.get())
            t->text = std::string(digits.size(), '*');
    }
};

void buildKeys(engine::Engine& e, engine::GameObject* lock, std::shared_ptr<TypedCode> code,
               engine::Handle<DestroyOnPassword> unlocker) {
    // 1 to 9 in three rows, then Clear, 0 and Unlock.
    for (int k = 1; k <= 9; ++k) {
        // Key 1 lands at x -160, key 5 at 0 and key 6 at 160. Rows are 76 × 1.15 = 87.4 units
        // apart, so key 4 is at y -447.4 and key 7 at -534.8.
        const float x = ((k - 1) % 3 - 1) * kKeyPitch;
        const float y = kKeysTop - ((k - 1) / 3) * W::kRowHeight * 1.15f;
        const std::string name = "Debug/Key" + std::to_string(k);
        // Each key's handler holds its own shared pointer to the code, which keeps the code alive
        // as long as a key exists. Once 32 digits are typed, further ones are dropped without a
        // message.
        W::button(e, lock, name.c_str(), {x, y}, kKeyWidth, std::to_string(k), [code, k] {
            if (code->digits.size() < kMaxCodeLength)
                code->digits += static_cast<char>('0' + k);
            code->show();
        });
    }
    // One row below the 7, at -622.2. Unlock follows 106.4 lower, at -728.6, as wide as the three
    // keys together.
    const float bottom = kKeysTop - 3 * W::kRowHeight * 1.15f;
    W::button(e, lock, "Debug/Key0", {0, bottom}, kKeyWidth, "0", [code] {
        if (code->digits.size() < kMaxCodeLength)
            code->digits += '0';
        code->show();
    });
    W::button(e, lock, N::ClearCode, {-kKeyPitch, bottom}, kKeyWidth, "C", [code] {
        code->digits.clear();
        code->show();
    });
    W::button(e, lock, N::Unlock, {0, bottom - W::kRowHeight * 1.4f}, 2 * kKeyPitch + kKeyWidth,
              Terms::Text("debug/Unlock"), [code, unlocker] {
                  // The digits are copied out and the field is cleared before Unlock is called, so
                  // the next attempt starts empty whatever the result. Unlock stays the last step,
                  // and the handler touches nothing after it.
                  const std::string typed = code->digits;
                  code->digits.clear();
                  code->show();
                  if (DestroyOnPassword* u = unlocker.get())
                      u->Unlock(typed);
              });
}

}  // namespace

engine::GameObject* buildDebugLock(engine::Engine& e, engine::GameObject& panel) {
    const GameConfig& config = GameConfig::Of(e);
    if (config.debugLockSalt.empty() || config.debugLockHash.empty())
        return nullptr;
    auto* rt = Widgets::fill(e, &panel, N::Lock);
    engine::GameObject* lock = &rt->gameObject();
    Widgets::image(rt, "white", Palette::background());  // takes every tap meant for the panel
    auto* unlocker = lock->addComponent<DestroyOnPassword>();
    unlocker->salt = config.debugLockSalt;
    unlocker->hash = config.debugLockHash;
    auto* prompt = Widgets::element(e, lock, "Debug/CodePrompt", {0.5f, 1}, {0, -170}, {480, 60});
    Widgets::text(prompt, Terms::Text("debug/Code"), 32, Palette::text(), true);
    auto* field = Widgets::element(e, lock, N::Code, {0.5f, 1}, {0, -250}, {480, 72});
    Widgets::image(field, "panel", Palette::backgroundLight());
    auto code = std::make_shared<TypedCode>();
    auto* shownAt = Widgets::fill(e, &field->gameObject(), "Debug/CodeText", 6);
    code->shown = Widgets::text(shownAt, "", 36, Palette::accent(), true);
    buildKeys(e, lock, code, engine::Handle<DestroyOnPassword>(unlocker));
    // A tester without the code can still leave the panel.
    engine::Handle<engine::GameObject> covered(&panel);
    W::button(e, lock, N::LockClose, {0, -880}, 2 * kKeyPitch + kKeyWidth,
              Terms::Text("Common/Close"), [covered] {
                  if (engine::GameObject* p = covered.get())
                      p->setActive(false);
              });
    return lock;
}

}  // namespace Halvo
