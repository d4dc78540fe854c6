#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>

#include "engine/base/pooled_function.h"
#include "engine/base/ref.h"

/// A function and the entity it belongs to, with the argument types erased so that it is compiled only once.
struct Listener {
    /// The bytes of a member function pointer, by which a listener is found again; zero for a lambda.
    using MethodKey = std::array<uintptr_t, 2>;
    using Function = PooledFunction<void(const void* arguments)>;

    Owner owner;
    Function function;
    MethodKey method{};
    /// Heard by one raise only: the event forgets it just before calling it.
    bool once = false;
    /// Only for a listener that a template bound: makes the same listener for a copy of the owner.
    std::function<std::shared_ptr<const Listener>(Owner)> rebind;

    static std::shared_ptr<const Listener> Make(Owner owner, Function function, MethodKey method = {});

    /// Does nothing once the owner is destroyed. A fault inside is logged and goes no further.
    static void Call(std::shared_ptr<const Listener> listener, const void* arguments);

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof method == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(&key, &method, sizeof key);
        return key;
    }
};

/// One function to call later, written `{this, [this] { ... }}` or `{this, &Lamp::Dim}`. The function may leave
/// out the arguments. Calling an empty one, or one whose owner is destroyed, does nothing.
template <class... Args>
class CallBack {
public:
    CallBack() = default;
    CallBack(std::nullptr_t) {}

    template <class Function>
    requires(!std::is_member_function_pointer_v<Function>) CallBack(Owner owner, Function function)
        : listener_(Listener::Make(owner, Unpacking(std::move(function)))) {}

    template <class Pointer, class Result, class Class, class... Params>
    CallBack(Pointer owner, Result (Class::*method)(Params...))
        : listener_(Listener::Make(owner,
                                   Unpacking([owner, method](Params... params) { ((*owner).*method)(params...); }),
                                   Listener::KeyOf(method))) {}

    void operator()(Args... args) const {
        const Arguments arguments(args...);
        Listener::Call(listener_, &arguments);
    }

    explicit operator bool() const { return listener_ && listener_->owner; }
    const std::shared_ptr<const Listener>& GetListener() const { return listener_; }

    using Arguments = std::tuple<const Args&...>;

private:
    template <class Function>
    static auto Unpacking(Function function) {
        return [function = std::move(function)]([[maybe_unused]] const void* arguments) mutable {
            if constexpr (sizeof...(Args) > 0 && std::is_invocable_v<Function&, const Args&...>) {
                std::apply(function, *static_cast<const Arguments*>(arguments));
            } else {
                function();
            }
        };
    }

    std::shared_ptr<const Listener> listener_;
};
