#pragma once

#include <utility>
#include <vector>

#include "engine/base/callback.h"

/// The list of listeners behind every `Event`.
class EventBase {
public:
    using Listeners = std::vector<std::shared_ptr<const Listener>>;

    /// Removes the last listener that calls this member function of `owner`.
    template <class Method>
    void Remove(Owner owner, Method method) {
        RemoveLast(owner, Listener::KeyOf(method));
    }
    void RemoveAll(Owner owner);
    void Clear() { listeners_.reset(); }
    bool HasListeners() const;

    void Append(std::shared_ptr<const Listener> listener);
    /// Appends a copy of `listener` that hears one raise only.
    void AppendOnce(const std::shared_ptr<const Listener>& listener);
    Listeners LiveListeners() const;

protected:
    void Raise(const void* arguments) const;

private:
    void RemoveLast(Owner owner, Listener::MethodKey method);
    /// False when it was no longer listening.
    bool Forget(const Listener* listener) const;

    // Replaced on every change and never edited, so a raise walks a snapshot without copying it. A raise may forget
    // a listener that hears once, so even a const event changes it.
    mutable std::shared_ptr<const Listeners> listeners_;
};

/// Calls its listeners in the order they were added. Changes made during a raise count from the next one, but a
/// listener that hears once is never called after it was removed, nor twice when a listener raises the event again.
template <class... Args>
class Event : public EventBase {
public:
    /// `handler` is a lambda or a member function of `owner`, and may leave out the arguments.
    template <class Pointer, class Handler>
    void Add(Pointer owner, Handler handler) {
        Add(CallBack<Args...>(owner, std::move(handler)));
    }
    void Add(const CallBack<Args...>& callback) { Append(callback.GetListener()); }
    /// Hears the next raise only. `Remove` takes it back before that.
    template <class Pointer, class Handler>
    void AddOnce(Pointer owner, Handler handler) {
        AppendOnce(CallBack<Args...>(owner, std::move(handler)).GetListener());
    }

    void operator()(Args... args) const {
        const typename CallBack<Args...>::Arguments arguments(args...);
        Raise(&arguments);
    }

    /// Raises the event for those listening now, and forgets them.
    void RaiseOnce(Args... args) { std::exchange(*this, {})(args...); }
};
