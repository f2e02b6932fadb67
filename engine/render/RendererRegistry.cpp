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
    // In the order they were enabled, with gaps (null handles) where one left: closed up once
    // they are many, so that enabling and disabling one costs no walk over all the others.
    std::vector<Handle<Renderer>> renderers;
    std::size_t gaps = 0;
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
    std::vector<Handle<Renderer>>& v = table()[&e].renderers;
    if (r->registrySlot_ < v.size() && v[r->registrySlot_].get() == r)
        return;
    r->registrySlot_ = v.size();
    v.emplace_back(r);
}
void RendererRegistry::remove(const Engine& e, Renderer* r) {
    auto it = table().find(&e);
    if (it == table().end())
        return;
    Entry& entry = it->second;
    std::vector<Handle<Renderer>>& v = entry.renderers;
    if (r->registrySlot_ >= v.size() || v[r->registrySlot_].get() != r)
        return;
    v[r->registrySlot_] = Handle<Renderer>();
    r->registrySlot_ = static_cast<std::size_t>(-1);
    if (++entry.gaps <= 64 || entry.gaps * 2 <= v.size())
        return;
    // Close up the gaps (and the handles of renderers freed without their hooks).
    std::size_t kept = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (Renderer* left = v[i].get()) {
            left->registrySlot_ = kept;
            v[kept++] = v[i];
        }
    }
    v.resize(kept);
    entry.gaps = 0;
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
    out.reserve(it->second.renderers.size());
    for (const auto& h : it->second.renderers) {
        if (Renderer* r = h.get())
            out.push_back(r);
    }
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
