#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Halvo {

/// The colour-blind aid on one thing that shows a colour class (an element, the preview of the
/// next one): while the aid is on, its object shows the symbol of that class (circle,
/// triangle, square, ...), one per class. The symbol follows the class, not the thing: read
/// from `source` after every update, it changes as soon as the colour does. It writes the
/// picture into the SpriteLook (world) or the UiImage (interface) of its own object, and
/// hides it by its alpha while the aid is off or there is no class. A hidden element's symbol
/// (one that follows a `source`) costs no frame at all: it wakes when the settings change. A
/// shown one, or one with a fixed class, compares its class after each update and writes the
/// look only when the class moved.
class ColourSymbol : public engine::Component {
public:
    /// The class shown when there is no `source`; negative shows nothing.
    int colourClass = -1;
    /// Where the class is read, such as an element's own colour class.
    std::function<int()> source;
    /// The symbol's tint: dark, so it reads on every element colour.
    engine::Color tint{0.04f, 0.04f, 0.08f, 0.56f};

    /// The picture name of a class ("symbol_circle", ...), "" for a negative class. There are
    /// eight symbols; classes beyond them start the list again.
    static std::string SpriteFor(int colourClass);
    /// Whether the aid is on (off when the settings are not registered).
    static bool AidOn();

    /// The class the symbol shows now (negative: none).
    int shownClass() const { return shown_; }
    /// Whether the symbol is visible now.
    bool visible() const { return visible_; }
    /// Reads the class and the aid and writes the look.
    void refresh();
    /// How many times any symbol's per-frame hook has run in this process (a cost that the
    /// tests count: hidden symbols must not be called at all).
    static std::uint64_t FrameCalls() { return frameCalls_; }

    ~ColourSymbol() override;
    void onEnable() override;
    void onDisable() override;
    void start() override { refresh(); }
    void lateUpdate() override;

private:
    void write(const std::string& sprite, engine::Color color);
    void unsubscribe();
    int shown_ = -1;
    bool visible_ = false;
    bool written_ = false;  // the look holds what shown_ and visible_ say
    engine::SubscriptionId settingsListener_ = 0;
    static inline std::uint64_t frameCalls_ = 0;
};

}  // namespace Halvo
