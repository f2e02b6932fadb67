#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Identifies one subscription to an Event; 0 is never a valid id.
using SubscriptionId = std::uint64_t;

/// A multicast event. Handlers run in subscription order. An invocation runs over the
/// handlers as they were when it began: a handler added during it is not called, and one
/// removed during it is still called, so a handler may unsubscribe itself or others safely.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds a handler at the end; returns the id that removes it.
    SubscriptionId add(Handler handler) {
        if (!handler)
            return 0;
        SubscriptionId id = ++lastId_;
        entries_ = copyOnWrite();
        entries_->push_back({id, std::make_shared<Handler>(std::move(handler))});
        return id;
    }

    /// Removes the subscription with this id; unknown ids are ignored. Returns whether one went.
    bool remove(SubscriptionId id) {
        if (!entries_)
            return false;
        for (std::size_t i = 0; i < entries_->size(); ++i) {
            if ((*entries_)[i].id == id) {
                entries_ = copyOnWrite();
                entries_->erase(entries_->begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }

    void clear() { entries_.reset(); }
    bool empty() const { return !entries_ || entries_->empty(); }
    std::size_t size() const { return entries_ ? entries_->size() : 0; }

    /// Calls every handler in subscription order. A handler that throws stops the invocation
    /// and the exception reaches the caller.
    void invoke(Args... args) const {
        if (!entries_)
            return;
        auto snapshot = entries_;  // keeps this list alive even if handlers change the event
        for (const auto& e : *snapshot)
            (*e.handler)(args...);
    }
    void operator()(Args... args) const { invoke(args...); }

private:
    struct Entry {
        SubscriptionId id;
        std::shared_ptr<Handler> handler;
    };
    using List = std::vector<Entry>;

    // The list is shared with running invocations; change a private copy when it is.
    std::shared_ptr<List> copyOnWrite() {
        if (!entries_)
            return std::make_shared<List>();
        if (entries_.use_count() == 1)
            return entries_;
        return std::make_shared<List>(*entries_);
    }

    std::shared_ptr<List> entries_;
    SubscriptionId lastId_ = 0;
};

/// Removes a subscription when it goes out of scope.
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    template <typename... Args>
    ScopedSubscription(Event<Args...>& event, SubscriptionId id)
        : release_([&event, id] { event.remove(id); }) {}
    ScopedSubscription(ScopedSubscription&& o) noexcept : release_(std::move(o.release_)) {
        o.release_ = nullptr;
    }
    ScopedSubscription& operator=(ScopedSubscription&& o) noexcept {
        if (this != &o) {
            reset();
            release_ = std::move(o.release_);
            o.release_ = nullptr;
        }
        return *this;
    }
    ~ScopedSubscription() { reset(); }
    void reset() {
        if (release_)
            release_();
        release_ = nullptr;
    }

private:
    std::function<void()> release_;
};

}  // namespace engine
