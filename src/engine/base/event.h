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
    Listeners LiveListeners() const;

protected:
    void Raise(const void* arguments) const;

private:
    void RemoveLast(Owner owner, Listener::MethodKey method);

    // Replaced on every change and never edited, so a raise walks a snapshot without copying it.
    std::shared_ptr<const Listeners> listeners_;
};

/// Calls its listeners in the order they were added. Changes made during a raise count from the next one.
template <class... Args>
class Event : public EventBase {
public:
    /// `handler` is a lambda or a member function of `owner`, and may leave out the arguments.
    template <class Pointer, class Handler>
    void Add(Pointer owner, Handler handler) {
        Add(CallBack<Args...>(owner, std::move(handler)));
    }
    void Add(const CallBack<Args...>& callback) { Append(callback.GetListener()); }

    void operator()(Args... args) const {
        const typename CallBack<Args...>::Arguments arguments(args...);
        Raise(&arguments);
    }

    /// Raises the event for those listening now, and forgets them.
    void RaiseOnce(Args... args) { std::exchange(*this, {})(args...); }
};
