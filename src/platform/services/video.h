#pragma once

#include <functional>

namespace platform {

/// Plays one clip.
class Video {
public:
    virtual ~Video() = default;
    /// Loads the clip. One that cannot be loaded is never prepared, and reports its end.
    virtual void Prepare() = 0;
    virtual bool IsPrepared() const = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    /// Goes back to the start without reporting the end.
    virtual void Stop() = 0;
    virtual float Seconds() const = 0;

    std::function<void()> ended;
};

}  // namespace platform
