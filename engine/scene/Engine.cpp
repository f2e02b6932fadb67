#include "engine/scene/Engine.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
Engine* gCurrent = nullptr;
}

Engine* Engine::current() {
    return gCurrent;
}

Engine::Engine() : scheduler_(clock_) {
    previousCurrent_ = gCurrent;
    gCurrent = this;
}

Engine::~Engine() {
    if (gCurrent == this)
        gCurrent = previousCurrent_;
    // Tear down like a final scene unload: every object gets its disable and destroy hooks.
    for (auto& o : objects_) {
        if (o && !o->parent_)
            markForDestroy(o.get());
    }
    processDestruction();
    compact();
    tweens_.killAll();
}

// ---- frame ----

void Engine::tick(float realDeltaSeconds) {
    inFrame_ = true;
    clock_.beginFrame(realDeltaSeconds);
    for (EngineSystem* s : systems_)
        s->frameBegin(*this);
    input_.beginFrame(clock_.realTime());
    runStartPhase();
    runFixedSteps();
    forEachLiveComponent(kUpdatePass, [](Component* c) { c->update(); });
    scheduler_.runFramePhase();
    forEachLiveComponent(kLateUpdatePass, [](Component* c) { c->lateUpdate(); });
    tweens_.advance(clock_.deltaTime(), clock_.unscaledDeltaTime());
    for (EngineSystem* s : systems_)
        s->render(*this);
    processDestruction();
    if (!pendingScene_.empty()) {
        std::string name;
        name.swap(pendingScene_);
        performSceneLoad(name);
    }
    compact();
    for (EngineSystem* s : systems_)
        s->frameEnd(*this);
    inFrame_ = false;
}

template <typename Hook>
void Engine::forEachLiveComponent(Pass pass, Hook hook) {
    // Each pass walks its own list of the components that may have something to do in it (in
    // creation order), rebuilt when components came or went: most components never update.
    // A component whose hook turned out empty, or that is inactive or disabled, leaves the list
    // as the pass walks it (it joins again when it wants the hook again or is enabled), so a
    // board of still or hidden pieces costs each pass nothing after their first frame.
    const std::uint8_t frequentHook = kPassHooks[pass];
    const auto listed = static_cast<std::uint8_t>(1u << pass);
    std::vector<Component*>& list = passList(pass);
    // Components added during the pass wait for their start next frame.
    const std::size_t n = list.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c->mayHandle(frequentHook) && c->isActiveAndEnabled()) {
            hook(c);
            // One that disabled itself in its hook leaves at the next pass.
            if (c->mayHandle(frequentHook)) {
                list[kept++] = c;
                continue;
            }
        }
        c->listedInPasses_ &= static_cast<std::uint8_t>(~listed);
    }
    // A hook that made or destroyed components had the lists made again: nothing to close up.
    if (!passListsStale_ && list.size() == n)
        list.resize(kept);
}

std::vector<Component*>& Engine::passList(Pass pass) {
    // Only started components are in the lists: those waiting on inactive objects never start,
    // and a board's worth of them would otherwise be walked past in every pass.
    if (passListsStale_) {
        // Every component that joins is in `components_`: the joining list may hold freed ones.
        passListsStale_ = false;
        joining_.clear();
        for (auto& l : passLists_)
            l.clear();
        for (Component* c : components_) {
            if (!c)
                continue;
            c->listedInPasses_ = 0;
            if (!c->started_ || !c->isActiveAndEnabled())
                continue;
            for (std::size_t k = 0; k < kPassHooks.size(); ++k) {
                if (c->mayHandle(kPassHooks[k])) {
                    passLists_[k].push_back(c);
                    c->listedInPasses_ |= static_cast<std::uint8_t>(1u << k);
                }
            }
        }
    } else if (!joining_.empty()) {
        addJoiningToPassLists();
    }
    return passLists_[pass];
}

void Engine::addJoiningToPassLists() {
    // Those that started, were woken or were enabled since the lists were made join the lists
    // they are missing from in creation order, as a merge of two sorted lists: no walk over
    // every component for a few that join. A component freed since it asked made the lists
    // stale, so every one here is alive.
    const auto byCreation = [](const Component* a, const Component* b) {
        return a->creationIndex_ < b->creationIndex_;
    };
    std::sort(joining_.begin(), joining_.end(), byCreation);
    for (std::size_t k = 0; k < kPassHooks.size(); ++k) {
        std::vector<Component*>& list = passLists_[k];
        const auto bit = static_cast<std::uint8_t>(1u << k);
        const std::size_t old = list.size();
        for (Component* c : joining_) {
            if ((c->listedInPasses_ & bit) || !c->started_ || !c->mayHandle(kPassHooks[k]) ||
                !c->isActiveAndEnabled())
                continue;
            c->listedInPasses_ |= bit;
            list.push_back(c);
        }
        std::inplace_merge(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(old),
                           list.end(), byCreation);
    }
    joining_.clear();
}

void Engine::hooksWantedAgain(Component* c) {
    if (c->started_ && !c->destroyed_)
        joining_.push_back(c);
}

void Engine::runStartPhase() {
    // Components that start create others into `unstarted_`, so the pass walks a list of its
    // own; the two lists swap buffers each frame and keep their room. The list holds those made
    // or enabled since the last pass only: a component of an inactive object leaves it and is
    // queued again when it is enabled, so a scene's hidden panels cost no start pass anything.
    if (!startPassNeeded_)
        return;  // nothing was added, woken or enabled since the last pass
    startPassNeeded_ = false;
    std::vector<Component*>& pending = startPending_;
    pending.clear();
    pending.swap(unstarted_);
    // Those enabled again were queued behind newer ones: they start in creation order.
    const auto byCreation = [](const Component* a, const Component* b) {
        return a->creationIndex_ < b->creationIndex_;
    };
    if (!std::is_sorted(pending.begin(), pending.end(), byCreation))
        std::sort(pending.begin(), pending.end(), byCreation);
    for (Component* c : pending) {
        c->queuedToStart_ = false;
        if (c->destroyed_ || c->started_)
            continue;
        if (!c->awoken_ || !c->isActiveAndEnabled())
            continue;  // waits until it is enabled, which queues it again
        c->started_ = true;
        joining_.push_back(c);
        c->start();
    }
}

void Engine::runFixedSteps() {
    while (clock_.nextFixedStep()) {
        forEachLiveComponent(kFixedUpdatePass, [](Component* c) { c->fixedUpdate(); });
        for (EngineSystem* s : systems_)
            s->fixedStep(*this, clock_.fixedDeltaTime());
        scheduler_.runFixedStepPhase();
    }
}

// ---- creation ----

GameObject* Engine::createObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject* o = objects_.back().get();
    if (parent)
        o->setParent(parent, false);
    return o;
}

GameObject* Engine::instantiate(const Template& t, GameObject* parent) {
    if (!t.valid()) {
        Log::error("instantiate: template '{}' has no recipe", t.name);
        return nullptr;
    }
    beginConstruction();
    GameObject* root = createObject(t.name, parent);
    try {
        t.build(*root);
    } catch (...) {
        endConstruction();
        throw;
    }
    endConstruction();
    return root;
}

GameObject* Engine::instantiate(const Template& t, Vec3 worldPosition, float worldRotation,
                                GameObject* parent) {
    // Place the object before its create hooks run, as they may read the placement.
    Template placed{t.name, [&t, worldPosition, worldRotation](GameObject& root) {
                        t.build(root);
                        root.transform().setPosition(worldPosition);
                        root.transform().setRotation(worldRotation);
                    }};
    if (!t.valid())
        placed.build = nullptr;
    return instantiate(placed, parent);
}

void Engine::beginConstruction() {
    pendingAwake_.emplace_back();
}

void Engine::endConstruction() {
    if (pendingAwake_.empty())
        return;
    std::vector<Component*> batch = std::move(pendingAwake_.back());
    pendingAwake_.pop_back();
    for (Component* c : batch) {
        if (!pendingAwake_.empty()) {
            pendingAwake_.back().push_back(c);  // an outer scope will wake it
        } else if (!c->destroyed_) {
            awaken(c);
        }
    }
}

void Engine::componentAttached(Component* c) {
    c->creationIndex_ = nextComponentIndex_++;
    components_.push_back(c);
    componentOrder_.push_back(c->creationIndex_);
    queueToStart(c);  // the pass lists take it once it has started
    if (c->owner_->markedForDestroy_)
        c->markedForDestroy_ = true;
    if (pendingAwake_.empty()) {
        awaken(c);
    } else {
        pendingAwake_.back().push_back(c);
    }
}

void Engine::awaken(Component* c) {
    c->awoken_ = true;
    startPassNeeded_ = true;
    c->awake();
    if (!c->destroyed_ && c->isActiveAndEnabled() && !c->enableHookActive_)
        runEnableHook(c);
}

void Engine::queueToStart(Component* c) {
    startPassNeeded_ = true;
    if (c->queuedToStart_ || c->started_ || c->destroyed_)
        return;
    c->queuedToStart_ = true;
    unstarted_.push_back(c);
}

void Engine::runEnableHook(Component* c) {
    queueToStart(c);  // a component waiting for its start may be able to now
    if (c->started_ && !c->destroyed_)
        joining_.push_back(c);  // inactive, it left the pass lists
    if (c->enableHookActive_ || !c->awoken_ || c->destroyed_)
        return;
    c->enableHookActive_ = true;
    c->onEnable();
}

void Engine::runDisableHook(Component* c) {
    if (!c->enableHookActive_)
        return;
    c->enableHookActive_ = false;
    c->onDisable();
    scheduler_.stopOwnedBy(c);
}

void Engine::activationChanged(GameObject& root, bool nowActive) {
    std::vector<GameObject*> subtree;
    collectSubtree(&root, subtree);
    for (GameObject* o : subtree) {
        // A child that is inactive itself does not change.
        if (nowActive != o->activeInHierarchy())
            continue;
        for (auto& c : o->components_) {
            if (nowActive && c->isActiveAndEnabled())
                runEnableHook(c.get());
            if (!nowActive)
                runDisableHook(c.get());
        }
    }
}

// ---- destruction ----

void Engine::markForDestroy(GameObject* object) {
    if (object->markedForDestroy_)
        return;
    object->markedForDestroy_ = true;
    for (auto& c : object->components_)
        c->markedForDestroy_ = true;
    for (GameObject* child : object->children_)
        markForDestroy(child);
}

void Engine::destroy(GameObject* object) {
    if (!object || !object->lifeToken().alive() || object->markedForDestroy_)
        return;
    markForDestroy(object);
    destroyQueue_.push_back(object);
    if (!inFrame_)
        processDestruction();
}

void Engine::destroy(GameObject* object, float delaySeconds) {
    if (!object)
        return;
    Handle<GameObject> h(object);
    // The engine owns this call, so it outlives the object's own components.
    scheduler_.invoke(
        delaySeconds,
        [this, h] {
            if (h)
                destroy(h.get());
        },
        nullptr);
}

void Engine::destroy(Component* component) {
    if (!component || component->destroyed_ || component->markedForDestroy_)
        return;
    component->markedForDestroy_ = true;
    componentDestroyQueue_.push_back(component);
    if (!inFrame_)
        processDestruction();
}

void Engine::collectSubtree(GameObject* root, std::vector<GameObject*>& out) {
    out.push_back(root);
    for (GameObject* child : root->children_)
        collectSubtree(child, out);
}

void Engine::finishComponent(Component* c) {
    c->destroyed_ = true;
    if (c->started_)
        passListsStale_ = true;  // the pass lists must not keep it once it is freed
    if (c->awoken_)
        c->onDestroy();
    scheduler_.stopOwnedBy(c);
    tweens_.killAll(c);
    c->life_.kill();
    // The list is in creation order, so the component is found by its creation index.
    const auto at =
        std::lower_bound(componentOrder_.begin(), componentOrder_.end(), c->creationIndex_);
    auto it = components_.begin() + (at - componentOrder_.begin());
    if (it == components_.end() || *it != c)
        it = std::find(components_.begin(), components_.end(), c);
    if (it != components_.end())
        *it = nullptr;
    if (c->queuedToStart_)  // only a queued one is in the list of those waiting to start
        std::erase(unstarted_, c);
    for (auto& batch : pendingAwake_)
        std::erase(batch, c);
    needsCompact_ = true;
}

void Engine::destroyNow(GameObject* object) {
    if (!object->lifeToken().alive())
        return;
    std::vector<GameObject*> subtree;
    collectSubtree(object, subtree);
    for (GameObject* o : subtree) {
        for (auto& c : o->components_)
            runDisableHook(c.get());
    }
    for (GameObject* o : subtree) {
        for (auto& c : o->components_) {
            if (!c->destroyed_)
                finishComponent(c.get());
        }
        tweens_.killAll(o);
        scheduler_.stopOwnedBy(o);
        o->life_.kill();
    }
    if (object->parent_)
        object->parent_->removeChild(object);
    object->parent_ = nullptr;
    object->refreshActiveInHierarchy();
    // The objects are freed by compact(), after every hook of the frame has run.
    needsCompact_ = true;
}

void Engine::destroyComponentNow(Component* c) {
    if (c->destroyed_)
        return;
    runDisableHook(c);
    finishComponent(c);
    GameObject* owner = c->owner_;
    auto& list = owner->components_;
    auto it = std::find_if(list.begin(), list.end(),
                           [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    if (it != list.end())
        list.erase(it);  // frees the component
    owner->handledHooksChanged();
}

void Engine::processDestruction() {
    // Destroy hooks may destroy more; keep going until nothing is queued.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Component*> comps;
        comps.swap(componentDestroyQueue_);
        for (Component* c : comps) {
            if (c->owner_ && !c->owner_->markedForDestroy_)
                destroyComponentNow(c);
        }
        std::vector<GameObject*> objs;
        objs.swap(destroyQueue_);
        for (GameObject* o : objs)
            destroyNow(o);
    }
}

void Engine::compact() {
    if (!needsCompact_)
        return;
    needsCompact_ = false;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (!components_[i])
            continue;
        components_[kept] = components_[i];
        componentOrder_[kept] = componentOrder_[i];
        ++kept;
    }
    components_.resize(kept);
    componentOrder_.resize(kept);
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) {
        return !o || !o->lifeToken().alive();
    });
}

void Engine::dontDestroyOnLoad(GameObject* object) {
    if (!object || !object->lifeToken().alive())
        return;
    if (object->parent_)
        object->setParent(nullptr);
    object->survivesSceneLoad_ = true;
}

GameObject* Engine::find(std::string_view name) const {
    for (const auto& o : objects_) {
        if (o && !o->markedForDestroy_ && o->name() == name && o->activeInHierarchy())
            return o.get();
    }
    return nullptr;
}

GameObject* Engine::findIncludingInactive(std::string_view name) const {
    for (const auto& o : objects_) {
        if (o && !o->markedForDestroy_ && o->name() == name)
            return o.get();
    }
    return nullptr;
}

std::size_t Engine::objectCount() const {
    return static_cast<std::size_t>(
        std::count_if(objects_.begin(), objects_.end(),
                      [](const auto& o) { return o && o->lifeToken().alive(); }));
}

// ---- scenes ----

void Engine::registerScene(std::string name, SceneBuilder builder) {
    scenes_[std::move(name)] = std::move(builder);
}

bool Engine::hasScene(std::string_view name) const {
    return scenes_.find(name) != scenes_.end();
}

bool Engine::loadScene(const std::string& name) {
    if (!hasScene(name)) {
        Log::error("cannot load scene '{}': no scene has that name", name);
        return false;
    }
    if (inFrame_) {
        pendingScene_ = name;
    } else {
        performSceneLoad(name);
        compact();
    }
    return true;
}

void Engine::performSceneLoad(const std::string& name) {
    for (auto& o : objects_) {
        if (o && !o->parent_ && !o->survivesSceneLoad_)
            markForDestroy(o.get());
    }
    for (auto& o : objects_) {
        if (o && !o->parent_ && o->markedForDestroy_)
            destroyQueue_.push_back(o.get());
    }
    processDestruction();
    compact();
    currentScene_ = name;
    clock_.markSceneLoaded();
    beginConstruction();
    try {
        scenes_.find(name)->second(*this);
    } catch (...) {
        endConstruction();
        throw;
    }
    endConstruction();
    sceneLoaded.invoke(name);
}

void Engine::addSystem(EngineSystem* system) {
    if (system && std::find(systems_.begin(), systems_.end(), system) == systems_.end())
        systems_.push_back(system);
}

void Engine::removeSystem(EngineSystem* system) {
    std::erase(systems_, system);
}

}  // namespace engine
