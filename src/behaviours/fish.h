#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"
#include "interaction/toys.h"

/// An area to wander in.
class FishMoveRange : public Component {
public:
    /// Its corners, in order.
    std::vector<Ref<Object>> range_Tfs;
    /// Opposite corners of a box round it.
    Ref<Object> lRangePoint, rRangePoint;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;

    /// A random point of the area, in the world; none when a hundred draws all missed it, as for an area with no
    /// inside.
    std::optional<Vec2> TryNextPoint_World() const;
    /// The same, or else the first corner; or as an offset from `fishPar`.
    Vec2 GetNextPoint_World() const;
    Vec2 GetNextPoint_Local(Ref<Object> fishPar) const { return GetNextPoint_World() - fishPar->XY(); }

private:
    /// The corners in the world, kept for their memory.
    mutable std::vector<Vec2> outline_;
};

/// Makes a component a fish, drawn facing right, which swims from point to point of an area and rests between.
template <class Base>
class Swimmer : public Base {
public:
    Ref<FishMoveRange> fishMoveRange;
    /// Units a second.
    float swimSpeed = 2;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void OnEnable() override { StartSwim(); }
    void OnDisable() override { StopSwim(); }

    void StartSwim();
    void StopSwim();
    virtual Routine Swimming();
    virtual void SwimDirection(bool isRight);

protected:
    bool mouseDown = false;

private:
    TweenSlot moveTween;
    RoutineHandle swimming_;
};
extern template class Swimmer<Component>;
extern template class Swimmer<Toys>;

/// A fish to watch.
class FishMove : public Swimmer<Component> {};

/// A fish that can be picked up. Wherever it is let go, it soon swims home.
class FishMove1 : public Swimmer<Toys> {
public:
    void Start() override;
    void DragMove() override;
    void MouseUp() override;

private:
    Vec3 lastTouchPos_W;
    RoutineHandle pause_;
};
