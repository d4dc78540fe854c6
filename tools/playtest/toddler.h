#pragma once

#include <array>
#include <deque>
#include <vector>

#include "engine/base/random.h"
#include "engine/math/rect.h"

class Player;

/// Three fingers with minds of their own, which mostly aim at things.
class Toddler {
public:
    Toddler(Player& player, RandomSource& chance) : player_(player), chance_(chance) {}

    /// Moves the fingers, and plays one frame.
    void PlayFrame();
    void LetGo();

private:
    /// A finger comes down on its first pixel, takes one a frame, and lifts on the last.
    struct Finger {
        std::deque<Vec2> path;
        bool down = false;
        Vec2 at;
    };

    void Advance(Finger& finger, int number);
    std::deque<Vec2> PlanGesture();
    void AddStroke(std::deque<Vec2>& path, Vec2 to, int leastFrames, int mostFrames);
    Vec2 AnyPixel();
    /// A pixel on something in view that answers a touch, or that takes a drop.
    Vec2 SomeThing();
    Vec2 SomeDropTarget();
    Vec2 PixelIn(const std::vector<Rect>& areas);
    bool OneIn(int times) { return chance_.Int(0, times) == 0; }

    Player& player_;
    RandomSource& chance_;
    std::array<Finger, 3> fingers_;
};
