/*
 * Keeps an event's listeners in a shared list that is replaced as a whole, so a raise can go on
 * walking the list it began with while listeners add or remove others. A listener that hears once
 * must first be taken out of the current list, and only the raise that manages this calls it.
 * Listeners whose owner is gone are skipped, and dropped when a later append or removal rebuilds
 * the list.
 */
#include "engine/base/event.h"

#include <algorithm>

#include "engine/base/log.h"

std::shared_ptr<const Listener> Listener::Make(Owner owner, Function function, MethodKey method) {
    return std::allocate_shared<const Listener>(PoolAllocator<Listener>(),
                                                Listener{owner, std::move(function), method});
}

// Takes the pointer by value, which keeps the function alive while it runs even if it clears the
// callback or event that held it.
void Listener::Call(std::shared_ptr<const Listener> listener, const void* arguments) {
    if (listener && listener->owner) Guarded(listener->owner, [&] { listener->function(arguments); });
}

EventBase::Listeners EventBase::LiveListeners() const {
    Listeners live = listeners_ ? *listeners_ : Listeners();
    std::erase_if(live, [](const auto& listener) { return !listener->owner; });
    return live;
}

bool EventBase::HasListeners() const {
    return listeners_ && std::ranges::any_of(*listeners_, [](const auto& listener) { return bool(listener->owner); });
}

void EventBase::Append(std::shared_ptr<const Listener> listener) {
    if (!listener) return;
    Listeners changed = LiveListeners();
    changed.push_back(std::move(listener));
    listeners_ = std::make_shared<const Listeners>(std::move(changed));
}

void EventBase::AppendOnce(const std::shared_ptr<const Listener>& listener) {
    if (!listener) return;
    // The copy has its own address, by which `Forget` finds it, so a callback added twice is
    // forgotten one copy at a time.
    auto once = std::make_shared<Listener>(*listener);
    once->once = true;
    once->rebind = nullptr;
    Append(std::move(once));
}

bool EventBase::Forget(const Listener* listener) const {
    if (!listeners_) return false;
    Listeners changed = *listeners_;
    if (std::erase_if(changed, [&](const auto& each) { return each.get() == listener; }) == 0) return false;
    listeners_ = std::make_shared<const Listeners>(std::move(changed));
    return true;
}

void EventBase::RemoveLast(Owner owner, Listener::MethodKey method) {
    Listeners changed = LiveListeners();
    const auto last = std::find_if(changed.rbegin(), changed.rend(), [&](const auto& listener) {
        return listener->owner == owner && listener->method == method;
    });
    if (last == changed.rend()) return;
    // The base of a reverse iterator lies one past its item: for a match at index 2, `last.base()`
    // is at 3 and `std::next(last).base()` at 2.
    changed.erase(std::next(last).base());
    listeners_ = std::make_shared<const Listeners>(std::move(changed));
}

void EventBase::RemoveAll(Owner owner) {
    Listeners changed = LiveListeners();
    std::erase_if(changed, [&](const auto& listener) { return listener->owner == owner; });
    listeners_ = std::make_shared<const Listeners>(std::move(changed));
}

void EventBase::Raise(const void* arguments) const {
    if (const auto snapshot = listeners_) {
        for (const auto& listener : *snapshot) {
            // If an earlier listener raises the event again, the inner raise forgets and calls
            // this one; the outer raise still has it in its snapshot, but `Forget` now returns
            // false and it is passed over.
            if (listener->once && !Forget(listener.get())) continue;
            Listener::Call(listener, arguments);
        }
    }
}
