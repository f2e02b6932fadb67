#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Halvo {

/// The small diagrams of the how-to-play pages, drawn with the game's own sprites and element
/// colours inside `box` (an element about 480 x 320 canvas units, origin at its centre).
struct HowToPlayPictures {
    /// The dock turned by a drag around it, and by a finger held still (the Hold modes).
    static void turning(engine::Engine& e, engine::GameObject* box);
    /// Touching elements of one colour ringed as one group, other colours beside them.
    static void groups(engine::Engine& e, engine::GameObject* box);
    /// 3 + 4 + 1 reaching 8 bursts the group; four elements without numbers reach 4.
    static void matchValue(engine::Engine& e, engine::GameObject* box);
    /// Three bursts one landing after another, the chain bonus growing.
    static void chains(engine::Engine& e, engine::GameObject* box);
    /// An element stuck outside the safe zone with its danger ring, and a life going.
    static void danger(engine::Engine& e, engine::GameObject* box);
    /// The power a reward brings: a green group bursts and time slows, the next element crawling
    /// in.
    static void power(engine::Engine& e, engine::GameObject* box);
};

}  // namespace Halvo
