#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/routine.h"

class Object;

/// A started routine, and what it is waiting for.
struct Task : Entity {
    // Started and ended all the time.
    static void* operator new(size_t bytes) { return pool::Take(bytes); }
    static void operator delete(void* task, size_t bytes) noexcept { pool::Give(task, bytes); }

    Routine routine;
    /// The innermost of the routines that await each other.
    Routine::Frame current;
    Owner owner;
    std::string name;

    /// When set, hiding this object ends the task.
    Ref<Object> host;
    int hostTimesHidden = 0;

    Wait wait = NextFrame();
    int waitingSinceFrame = 0;
    double waitingSince = 0;
    bool stopped = false;

    bool CanGoOn() const;
};

/// Resumes routines, in the order they were started.
class Scheduler {
public:
    enum class Moment { FixedStep, Frame, EndOfFrame };

    RoutineHandle Start(Routine routine, Owner owner, Ref<Object> host = {}, std::string_view name = {});
    /// Stops what `owner` runs on a host: those with this name, or all when it is empty.
    void StopHosted(Owner owner, std::string_view name);
    void Resume(Moment moment);
    int TaskCount() const { return tasks_.size(); }

private:
    static bool IsDue(const Task& task, Moment moment);
    static void Step(Task& task);

    std::vector<std::unique_ptr<Task>> tasks_;
};
