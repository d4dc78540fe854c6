#pragma once

#include <string>

namespace platform {
class Host;
}

/// One run of the game, from launch to quit. There is one at a time; it owns all that `PerRun` makes.
class Engine {
public:
    /// Content is looked for beside the program, in "content" and "baked".
    explicit Engine(platform::Host& host);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static platform::Host& Host() { return Current().host_; }

    /// Runs one frame of 1/60 s, and shows it if there is a window. A loop that is catching up skips the drawing.
    void Step(bool draw = true);

private:
    platform::Host& host_;
};
