#pragma once

#include "engine/math/vec.h"
#include "engine/scene/component.h"

// Components for trying the engine out. None is placed in a scene that a player sees.

/// Saves the screen as "Screenshot.png" in the data folder as it starts.
class ScreenShotToPng : public Component {
public:
    void Start() override;
};

/// Writes a line to the log at each step of its life.
class Test : public Component {
public:
    void Awake() override;
    void Start() override;

private:
    static Routine LogAndWait();
};

/// Tries out a move that is given a new target on the way: each press of its button "执行" sends it further.
class LoadingAsync : public Component {
public:
    void Start() override;

private:
    Vec2 target;
};

/// Marks an object as loaded, and does nothing.
class SceneLoaded : public Component {};
