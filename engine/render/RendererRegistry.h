#pragma once

#include <vector>

namespace engine {

class Engine;
class Renderer;
class Camera;

/// The enabled renderers and cameras of each engine, in the order they were enabled. Renderers
/// and cameras enter it in their enable hook and leave it in their disable hook, so a render
/// system added after the scene was built still finds everything.
class RendererRegistry {
public:
    /// O(1): a renderer knows its place, and a leaving one leaves a gap closed up later.
    static void add(const Engine& engine, Renderer* renderer);
    static void remove(const Engine& engine, Renderer* renderer);
    static void add(const Engine& engine, Camera* camera);
    static void remove(const Engine& engine, Camera* camera);
    /// A copy, safe to walk while hooks enable or disable renderers.
    static std::vector<Renderer*> renderers(const Engine& engine);
    static const std::vector<Camera*>& cameras(const Engine& engine);
};

}  // namespace engine
