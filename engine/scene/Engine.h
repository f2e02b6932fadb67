#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/EngineSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/sched/Scheduler.h"
#include "engine/tween/TweenManager.h"

namespace engine {

using SceneBuilder = std::function<void(Engine&)>;

/// The engine: owns every game object, runs the frame, loads scenes, and gives access to time,
/// randomness, input, routines and tweens. One frame of tick() runs input, start, fixed steps
/// (fixed update, physics), update, routines and delayed calls, late update, tweens, render,
/// then destruction and a requested scene load.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    /// The global random source; reseed it for reproducible runs.
    RandomSource& random() { return random_; }
    Input& input() { return input_; }
    const Input& input() const { return input_; }
    Scheduler& scheduler() { return scheduler_; }
    TweenManager& tweens() { return tweens_; }

    /// Runs one frame of `realDeltaSeconds` (negative or non-finite deltas count as 0).
    void tick(float realDeltaSeconds);
    /// True while tick() runs.
    bool inFrame() const { return inFrame_; }

    // Objects.
    /// A new empty, active object at the root (or under `parent`, at its local origin).
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    /// Builds an object from a template; its create hooks have run when this returns. It keeps
    /// the template's local placement. Returns null for an empty template.
    GameObject* instantiate(const Template& t, GameObject* parent = nullptr);
    /// As above, then places the object at a world position and rotation.
    GameObject* instantiate(const Template& t, Vec3 worldPosition, float worldRotation,
                            GameObject* parent = nullptr);
    /// Marks the object and its children for destruction at the end of the frame (at once
    /// when called outside a frame). Null or already destroyed objects are ignored.
    void destroy(GameObject* object);
    /// Destroys the object after `delaySeconds` of game time.
    void destroy(GameObject* object, float delaySeconds);
    void destroy(Component* component);
    /// Keeps a root object alive across scene loads (an object with a parent is moved to the
    /// root first).
    void dontDestroyOnLoad(GameObject* object);
    /// The first active object with this name, in creation order; null when none.
    GameObject* find(std::string_view name) const;
    /// The first object with this name, active or not, in creation order; null when none
    /// (objects marked for destruction are left out).
    GameObject* findIncludingInactive(std::string_view name) const;
    /// The first active and enabled component of type T, in creation order.
    template <typename T>
    T* findObjectOfType() const {
        for (Component* c : components_) {
            if (!c || c->destroyed_ || !c->isActiveAndEnabled())
                continue;
            if (auto* t = dynamic_cast<T*>(c))
                return t;
        }
        return nullptr;
    }
    std::size_t objectCount() const;

    /// While a scope is open, components added to new objects wait for their create hooks
    /// until the outermost scope closes (scene builders and templates use this).
    void beginConstruction();
    void endConstruction();

    // Scenes.
    void registerScene(std::string name, SceneBuilder builder);
    bool hasScene(std::string_view name) const;
    /// Requests a scene load: it happens at the end of the frame (at once outside a frame).
    /// An unknown name logs an error and returns false.
    bool loadScene(const std::string& name);
    const std::string& currentScene() const { return currentScene_; }
    /// Fired after a scene has been built, with its name.
    Event<const std::string&> sceneLoaded;

    /// Registers a service (a physics world, an audio device, ...) for components to find by
    /// type. The engine does not own it; null removes it.
    template <typename T>
    void setService(T* service) {
        if (service) {
            services_[std::type_index(typeid(T))] = service;
        } else {
            services_.erase(std::type_index(typeid(T)));
        }
    }
    /// The registered service of type T, or null.
    template <typename T>
    T* service() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }

    /// The frame rate the front-end should pace a window to (frames per second).
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 60; }
    int targetFrameRate() const { return targetFrameRate_; }

    /// Asks the front-end to end the program with `exitCode` once the current frame is over.
    /// The first request wins; later ones keep its code.
    void requestQuit(int exitCode = 0) {
        if (!quitRequested_)
            quitExitCode_ = exitCode;
        quitRequested_ = true;
    }
    /// True once requestQuit() was called.
    bool quitRequested() const { return quitRequested_; }
    /// The exit code of the first quit request (0 without one).
    int quitExitCode() const { return quitExitCode_; }

    /// The engine that was created last and still exists, for plain objects that need the
    /// clock (time-stamped values, statistics). Null when there is none.
    static Engine* current();

    // Systems driven by the frame; the engine does not own them.
    void addSystem(EngineSystem* system);
    void removeSystem(EngineSystem* system);

    // Called by components and objects.
    void componentAttached(Component* c);
    void activationChanged(GameObject& root, bool nowActive);
    void runEnableHook(Component* c);
    void runDisableHook(Component* c);
    /// A component asked for a frequent hook again: it joins the pass lists before the next
    /// pass (a component that has not started joins them at its start).
    void hooksWantedAgain(Component* c);

private:
    void runStartPhase();
    void runFixedSteps();
    // The per-frame passes over the components, in the order of kPassHooks.
    enum Pass : std::size_t { kFixedUpdatePass, kUpdatePass, kLateUpdatePass };
    template <typename Hook>
    void forEachLiveComponent(Pass pass, Hook hook);
    std::vector<Component*>& passList(Pass pass);
    void addJoiningToPassLists();
    void awaken(Component* c);
    void queueToStart(Component* c);
    void processDestruction();
    void destroyNow(GameObject* object);
    void destroyComponentNow(Component* c);
    void collectSubtree(GameObject* root, std::vector<GameObject*>& out);
    void finishComponent(Component* c);
    void performSceneLoad(const std::string& name);
    void compact();
    void markForDestroy(GameObject* object);

    Clock clock_;
    RandomSource random_;
    Input input_;
    Scheduler scheduler_;
    TweenManager tweens_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // creation order; null once destroyed
    // The creation index of each entry of components_, kept when the entry is nulled, so that
    // a component is found by a binary search however many around it went before.
    std::vector<std::uint64_t> componentOrder_;
    std::vector<Component*> unstarted_;
    std::vector<Component*> startPending_;  // the start pass's own list, see runStartPhase
    bool startPassNeeded_ = false;          // something may have become ready to start
    // The components each per-frame pass may call, see forEachLiveComponent.
    static constexpr std::array<std::uint8_t, 3> kPassHooks = {Component::FrequentHook::FixedUpdate,
                                                               Component::FrequentHook::Update,
                                                               Component::FrequentHook::LateUpdate};
    std::array<std::vector<Component*>, kPassHooks.size()> passLists_;
    bool passListsStale_ = true;
    // Started, woken or enabled again since the pass lists were last made: each joins the
    // lists it is missing from before the next pass.
    std::vector<Component*> joining_;
    std::vector<std::vector<Component*>> pendingAwake_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<EngineSystem*> systems_;
    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::unordered_map<std::type_index, void*> services_;
    Engine* previousCurrent_ = nullptr;
    std::string currentScene_;
    std::string pendingScene_;
    std::uint64_t nextComponentIndex_ = 0;
    bool inFrame_ = false;
    bool needsCompact_ = false;
    bool quitRequested_ = false;
    int targetFrameRate_ = 60;
    int quitExitCode_ = 0;
};

}  // namespace engine
