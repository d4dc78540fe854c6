#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/base/callback.h"

struct Task;

/// What a routine waits for. Made by `Seconds`, `Frames` and the others below.
class Wait {
public:
    enum class Kind { Seconds, UnscaledSeconds, Frames, EndOfFrame, FixedStep, Until };

    Wait(Kind kind, float amount = 0, PooledFunction<bool()> condition = {});

    Kind kind;
    float amount;
    PooledFunction<bool()> condition;
};

/// Scaled game time. Lasts at least a frame, even for 0.
Wait Seconds(float seconds);
Wait UnscaledSeconds(float seconds);
/// No wait at all for 0 or less.
Wait Frames(int count);
Wait NextFrame();
/// After this frame's drawing.
Wait EndOfFrame();
Wait NextFixedStep();
/// Tested once a frame.
Wait Until(PooledFunction<bool()> condition);

/// A coroutine that spreads its work over frames; `Component::Run` starts one. It can `co_await` a `Wait` or another
/// routine. Write it as a member function with arguments by value, never as a capturing lambda: then it ends by itself
/// when its object is destroyed, whoever runs it.
///
/// A lambda written inside a `co_await` expression may capture `this`, refs and plain values only. Our compiler
/// destroys such a lambda twice, and a capture with a destructor (a `shared_ptr`, a string, a function) does not
/// survive that: its count drops below zero and the memory behind it is freed under a live owner. Name such a lambda
/// on the line before, and `co_await Until(std::move(named))`.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Pause {
        bool isOver;
        bool await_ready() const { return isOver; }
        void await_suspend(Frame) const {}
        void await_resume() const {}
    };

    struct Call {
        Frame callee;
        bool await_ready() const { return !callee; }
        Frame await_suspend(Frame caller) const;
        void await_resume() const;
    };

    struct Return {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        promise_type() = default;
        template <class Self, class... Arguments>
        requires std::derived_from<std::remove_cvref_t<Self>, Entity> promise_type(Self& self, Arguments&...)
            : self(&self), isMember(true) {}

        // Routines start and end all the time, so their frames are recycled.
        static void* operator new(size_t bytes) { return pool::Take(bytes); }
        static void operator delete(void* frame, size_t bytes) noexcept { pool::Give(frame, bytes); }

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { fault = std::current_exception(); }
        Pause await_transform(const Wait& wait);
        Call await_transform(const Routine& routine) { return {routine.frame_}; }

        Owner self;
        bool isMember = false;
        Task* task = nullptr;
        Frame caller;
        std::exception_ptr fault;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// A routine that waits, then calls `action`.
Routine Delay(Wait wait, CallBack<> action);

/// Stands for one started routine or delayed action. An empty or finished one does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;

    void Stop() const;
    bool IsRunning() const;

private:
    friend class Scheduler;
    Ref<Task> task_;
};

/// Runs `routine` to its first wait now, and on until it ends or `owner` is destroyed. Being hidden does not stop it.
RoutineHandle RunFor(Owner owner, Routine routine);
