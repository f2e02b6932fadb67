/*
 * Keeps the enabled renderers and cameras of each engine as handles in one shared table. Adding
 * appends an item only if it is absent, removing takes it out, and both drop dead handles on the
 * way. The lookups prune too before they hand out raw pointers, so callers get no null for a
 * component that has gone.
 */
#include "engine/render/RendererRegistry.h"

#include <algorithm>
#include <map>

#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Entries are handles: an engine torn down without running disable hooks frees its
// components, and a later engine at the same address must not see them.
struct Entry {
    std::vector<Handle<Renderer>> renderers;
    std::vector<Handle<Camera>> cameras;
    // Storage behind the reference that cameras() returns; the next cameras() call for the same
    // engine rewrites it.
    std::vector<Camera*> cameraView;
};

std::map<const Engine*, Entry>& table() {
    // Built on first use, so it exists however early the first registration comes.
    static std::map<const Engine*, Entry> t;
    return t;
}

template <typename T>
void prune(std::vector<Handle<T>>& v) {
    std::erase_if(v, [](const Handle<T>& h) { return !h; });
}

// An item already listed keeps its position, so a repeated add does not change the order.
template <typename T>
void addOnce(std::vector<Handle<T>>& v, T* item) {
    prune(v);
    if (std::find(v.begin(), v.end(), item) == v.end())
        v.emplace_back(item);
}

template <typename T>
void removeFrom(std::vector<Handle<T>>& v, T* item) {
    std::erase_if(v, [item](const Handle<T>& h) { return !h || h.get() == item; });
}

}  // namespace

void RendererRegistry::add(const Engine& e, Renderer* r) {
    addOnce(table()[&e].renderers, r);
}
void RendererRegistry::remove(const Engine& e, Renderer* r) {
    // Uses find rather than operator[], so a removal for an unknown engine creates no entry.
    if (auto it = table().find(&e); it != table().end())
        removeFrom(it->second.renderers, r);
}
void RendererRegistry::add(const Engine& e, Camera* c) {
    addOnce(table()[&e].cameras, c);
}
void RendererRegistry::remove(const Engine& e, Camera* c) {
    if (auto it = table().find(&e); it != table().end())
        removeFrom(it->second.cameras, c);
}

std::vector<Renderer*> RendererRegistry::renderers(const Engine& e) {
    std::vector<Renderer*> out;
    auto it = table().find(&e);
    if (it == table().end())
        return out;
    prune(it->second.renderers);
    out.reserve(it->second.renderers.size());
    for (const auto& h : it->second.renderers)
        out.push_back(h.get());
    return out;
}

const std::vector<Camera*>& RendererRegistry::cameras(const Engine& e) {
    // The function returns a reference, so an unknown engine needs an empty vector that outlives
    // the call.
    static const std::vector<Camera*> none;
    auto it = table().find(&e);
    if (it == table().end())
        return none;
    Entry& entry = it->second;
    prune(entry.cameras);
    entry.cameraView.clear();
    for (const auto& h : entry.cameras)
        entry.cameraView.push_back(h.get());
    return entry.cameraView;
}

}  // namespace engine
