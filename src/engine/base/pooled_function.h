/*
 * Stores a callable of any suitable type as a pool block plus a pointer to a constant table of
 * functions for that type. The converting constructor picks the table and builds the callable;
 * copying, calling and destroying then go through the table without knowing the type. Both
 * pointers are set and cleared together, and a null table marks an empty function.
 */
#pragma once

#include <concepts>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/base/pool.h"

template <class Signature>
class PooledFunction;

/// A `std::function` whose callable lives in the pool, so that making one every frame costs the system nothing.
template <class Result, class... Args>
class PooledFunction<Result(Args...)> {
public:
    PooledFunction() = default;
    PooledFunction(std::nullptr_t) {}

    // The constraint keeps it from standing in for the copy and move constructors.
    template <class F>
    requires(!std::same_as<std::decay_t<F>, PooledFunction> && std::is_invocable_r_v<Result, std::decay_t<F>&, Args...>)
        PooledFunction(F&& function)  // NOLINT(bugprone-forwarding-reference-overload)
        : kind_(&kKindOf<std::decay_t<F>>), target_(Make<std::decay_t<F>>(std::forward<F>(function))) {}

    PooledFunction(const PooledFunction& other)
        : kind_(other.kind_), target_(kind_ ? kind_->copy(other.target_) : nullptr) {}
    PooledFunction(PooledFunction&& other) noexcept
        : kind_(std::exchange(other.kind_, nullptr)), target_(std::exchange(other.target_, nullptr)) {}
    // Taking the argument by value makes the copy before anything changes here, so a copy that
    // throws leaves this function as it was. The old callable dies with the parameter.
    PooledFunction& operator=(PooledFunction other) noexcept {
        std::swap(kind_, other.kind_);
        std::swap(target_, other.target_);
        return *this;
    }
    ~PooledFunction() {
        if (kind_) kind_->destroy(target_);
    }

    Result operator()(Args... args) const {
        if (!kind_) throw std::bad_function_call();
        return kind_->call(target_, std::forward<Args>(args)...);
    }
    explicit operator bool() const { return kind_ != nullptr; }

private:
    struct Kind {
        Result (*call)(void* target, Args&&... args);
        void* (*copy)(const void* target);
        void (*destroy)(void* target);
    };

    template <class F, class... From>
    static void* Make(From&&... from) {
        void* block = pool::Take(sizeof(F));
        try {
            return new (block) F(std::forward<From>(from)...);
        } catch (...) {
            // No destructor will run for an object whose constructor threw, so the block must go
            // back here.
            pool::Give(block, sizeof(F));
            throw;
        }
    }

    template <class F>
    static constexpr Kind kKindOf{
        [](void* target, Args&&... args) -> Result {
            return std::invoke(*static_cast<F*>(target), std::forward<Args>(args)...);
        },
        [](const void* target) -> void* { return Make<F>(*static_cast<const F*>(target)); },
        [](void* target) {
            static_cast<F*>(target)->~F();
            // The pool finds the free list by size, so this must be the size that `Make` took.
            pool::Give(target, sizeof(F));
        },
    };

    const Kind* kind_ = nullptr;
    void* target_ = nullptr;
};
