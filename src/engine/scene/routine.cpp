/*
 * Builds the waits and the awaiters that let a routine pause or call another. Waiting on a `Wait`
 * notes it in the task and suspends; waiting on a routine makes it the task's `current` frame and
 * jumps straight into it, and its end jumps back to the caller. The scheduler thus has just
 * `current` to resume.
 */
#include "engine/scene/routine.h"

#include "engine/base/time.h"
#include "engine/scene/scheduler.h"

Wait::Wait(Kind kind, float amount, PooledFunction<bool()> condition)
    : kind(kind), amount(amount), condition(std::move(condition)) {}

Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
Wait UnscaledSeconds(float seconds) {
    return {Wait::Kind::UnscaledSeconds, seconds};
}
Wait Frames(int count) {
    return {Wait::Kind::Frames, static_cast<float>(count)};
}
Wait NextFrame() {
    return Frames(1);
}
Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
Wait NextFixedStep() {
    return {Wait::Kind::FixedStep};
}
Wait Until(PooledFunction<bool()> condition) {
    return {Wait::Kind::Until, 0, std::move(condition)};
}

Routine::Pause Routine::promise_type::await_transform(const Wait& wait) {
    task->wait = wait;
    task->waitingSinceFrame = Time::Frame();
    task->waitingSince = Time::Now();
    return {.isOver = wait.kind == Wait::Kind::Frames && wait.amount <= 0};
}

Routine::Frame Routine::Call::await_suspend(Frame caller) const {
    callee.promise().caller = caller;
    // Must be set before the callee runs, as its own waits are written through `task`.
    callee.promise().task = caller.promise().task;
    return callee.promise().task->current = callee;
}

void Routine::Call::await_resume() const {
    if (callee && callee.promise().fault) std::rethrow_exception(callee.promise().fault);
}

std::coroutine_handle<> Routine::Return::await_suspend(Frame finished) const noexcept {
    promise_type& promise = finished.promise();
    // The outermost routine has no caller, so control goes back to whoever resumed the task.
    if (!promise.caller) return std::noop_coroutine();
    return promise.task->current = promise.caller;
}

Routine Delay(Wait wait, CallBack<> action) {
    co_await wait;
    action();
}

void RoutineHandle::Stop() const {
    // Only marks the task: a routine that stops itself still runs on to its next wait.
    if (task_) task_->stopped = true;
}

bool RoutineHandle::IsRunning() const {
    return task_ && task_->CanGoOn();
}

RoutineHandle RunFor(Owner owner, Routine routine) {
    return PerRun<Scheduler>().Start(std::move(routine), owner);
}
