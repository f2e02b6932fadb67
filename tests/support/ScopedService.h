#pragma once

#include "engine/scene/Engine.h"

/// Registers `service` as the engine's service of type T while this lives; leaving puts back
/// what was registered before (nothing, or an outer test's own).
template <typename T>
class ScopedService {
public:
    ScopedService(engine::Engine& engine, T* service)
        : engine_(engine), previous_(engine.service<T>()) {
        engine.setService<T>(service);
    }
    ~ScopedService() { engine_.setService<T>(previous_); }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

private:
    engine::Engine& engine_;
    T* previous_;
};
