#pragma once

#include <memory>

namespace engine {

/// Marks the lifetime of an engine object. Handles watch it; when the object is destroyed the
/// token dies and every handle to the object reads as null.
class LifeToken {
public:
    LifeToken() : token_(std::make_shared<char>(0)) {}
    std::weak_ptr<char> watch() const { return token_; }
    bool alive() const { return token_ != nullptr; }
    /// Ends the lifetime; all handles read null from now on.
    void kill() { token_.reset(); }

private:
    std::shared_ptr<char> token_;
};

/// Base of everything a handle can point to (game objects, components).
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    const LifeToken& lifeToken() const { return life_; }

protected:
    LifeToken life_;
};

/// A non-owning reference to an engine object that reads as null once the object is destroyed.
/// Copying is cheap; it never keeps the object alive.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) {
        if (object && object->lifeToken().alive()) {
            ptr_ = object;
            watch_ = object->lifeToken().watch();
        }
    }
    template <typename U>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}

    /// The object, or null when there is none or it has been destroyed.
    T* get() const { return watch_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> watch_;
};

}  // namespace engine
