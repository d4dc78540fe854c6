/*
 * Runs routines as tasks. Start runs a new one to its first wait, Resume later steps those whose
 * wait is due at the given moment, and both ask CanGoOn first. Stopping only marks a task; the
 * end-of-frame pass erases those that cannot go on.
 */
#include "engine/scene/scheduler.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/object.h"

bool Task::CanGoOn() const {
    if (stopped || !owner) return false;
    // Counts are compared, so a host hidden and shown again between two passes still ends its
    // task.
    if (host && host->TimesHidden() != hostTimesHidden) return false;
    // Goes from the innermost routine out to its callers: one member routine whose object is gone
    // ends the whole task.
    for (Routine::Frame frame = current; frame; frame = frame.promise().caller) {
        if (frame.promise().isMember && !frame.promise().self) return false;
    }
    return true;
}

RoutineHandle Scheduler::Start(Routine routine, Owner owner, Ref<Object> host, std::string_view name) {
    if (!routine.frame_ || (host && !host->IsShown())) return {};

    Task& task = *tasks_.emplace_back(std::make_unique<Task>());
    task.current = routine.frame_;
    task.current.promise().task = &task;
    task.routine = std::move(routine);
    task.owner = owner;
    task.name = name;
    task.host = host;
    task.hostTimesHidden = host ? host->TimesHidden() : 0;

    RoutineHandle handle;
    handle.task_ = &task;
    if (task.CanGoOn()) Step(task);
    return handle;
}

void Scheduler::StopHosted(Owner owner, std::string_view name) {
    for (const auto& task : tasks_) {
        // Tasks without a host are left running; an empty `name` matches each hosted task of the
        // owner.
        if (task->host && task->owner == owner && (name.empty() || task->name == name)) task->stopped = true;
    }
}

void Scheduler::Resume(Moment moment) {
    // Tasks started on the way are appended, and wait for the next pass.
    for (size_t i = 0, count = tasks_.size(); i < count; ++i) {
        Task& task = *tasks_[i];
        if (!task.CanGoOn()) continue;
        try {
            if (IsDue(task, moment)) Step(task);
        } catch (const std::exception&) {
            task.stopped = true;
            LogCaught(task.owner);
        }
    }
    if (moment == Moment::EndOfFrame) std::erase_if(tasks_, [](const auto& task) { return !task->CanGoOn(); });
}

bool Scheduler::IsDue(const Task& task, Moment moment) {
    const Wait& wait = task.wait;
    if (moment == Moment::FixedStep) return wait.kind == Wait::Kind::FixedStep;
    if (moment == Moment::EndOfFrame) return wait.kind == Wait::Kind::EndOfFrame;

    const int frames = Time::Frame() - task.waitingSinceFrame;
    const double seconds = Time::Now() - task.waitingSince;
    switch (wait.kind) {
        // Time must have moved on since the wait began, so `Seconds(0)` is not over in the same
        // frame.
        case Wait::Kind::Seconds: return seconds > 0 && seconds + Time::kTolerance >= wait.amount;
        case Wait::Kind::UnscaledSeconds:
            return frames > 0 && frames * Time::kFrameSeconds + Time::kTolerance >= wait.amount;
        case Wait::Kind::Frames: return frames >= wait.amount;
        case Wait::Kind::Until: return wait.condition();
        default: return false;
    }
}

void Scheduler::Step(Task& task) {
    task.current.resume();
    // An inner routine's end has already led back to its caller, so the task is over only when the
    // outermost is done.
    const Routine::Frame outermost = task.routine.frame_;
    if (!outermost.done()) return;
    task.stopped = true;
    if (outermost.promise().fault) Guarded(task.owner, [&] { std::rethrow_exception(outermost.promise().fault); });
}
