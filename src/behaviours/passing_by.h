#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"

/// A car that drives past again and again, each time as another. The number after "_" in its name delays its start.
class GoCar : public Component {
public:
    std::vector<Sprite> sps;
    /// It drives at all.
    bool isX = false;
    /// To the right.
    bool isAdd = false;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
};

/// A pond. Its markers and its fish share one parent.
class Port_FishMoveRange : public Component {
public:
    /// The outline.
    std::vector<Ref<Object>> range_Tfs;
    /// Two opposite corners of a box around it.
    Ref<Object> lRangePoint, rRangePoint;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void InitPos();
    /// A random local point in the pond.
    Vec2 GetNextPoint();

private:
    std::vector<Vec2> range_V3s;
};

/// A fish, drawn facing right, that swims about its pond and bobs while it rests.
class Port_FishMove : public Component {
public:
    Ref<Port_FishMoveRange> fishMoveRange;
    /// The slowest and fastest, in units a second.
    Vec2 swimSpeed{1.5f, 2};
    float idleMoveY = 0.1f;
    /// The shortest and longest rise of a bob.
    Vec2 idleDuration{0.7f, 1.2f};

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void OnEnable() override { Run(Swim()); }
    void OnDisable() override;

private:
    Routine Swim();

    TweenSlot moveTween, idleTween;
};
