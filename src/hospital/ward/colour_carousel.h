#pragma once

#include <vector>

#include "engine/input/pointer_handler.h"
#include "interaction/tap_target.h"

/// The strip on which the ward's swatches travel along a path of points, swiped by a finger or pushed by two arrows.
class ScrollColorView : public Component, public PointerHandler {
public:
    /// From left to right.
    std::vector<Ref<Object>> WayPoints;
    bool drag = false;
    bool isLeftMove = false, isRightMove = false;
    /// Moving that way is still possible.
    bool LeftDrag = true, RightDrag = true;
    /// Horizontal viewport positions of the finger, from 0 at the left edge to 1 at the right.
    float LastPressX = 0;
    Vec3 CurPressPos;
    /// Whether its right end switches the ward's right arrow (`MyConst::rightArrow`). Only the ward's strip does:
    /// another carousel reaching its end must not lock the ward's arrow.
    bool drivesRightArrow = false;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    static float Cha(float one, float two);
};

/// One holder on the strip, heading for a point of its path.
class ScrollColorItem : public Component {
public:
    NESTED_ENUM(Direction, none, left, right);

    /// The path point that it heads for.
    int index = 1;
    Ref<ScrollColorView> scrollColorView;
    float speed = 11;
    Direction LastDirection = Direction::none;

    void Describe(Fields& fields) override;
    void Start() override;
    void FixedUpdate() override;
    void MoveToThePoints();

private:
    void StepRight();
    void StepLeft();
    bool OnPoint() const;
};

/// An arrow beside the strip that moves it while a finger rests on it.
class ColorSelectArrow : public MyCollButton {
public:
    bool isLeft = true;
    Ref<ScrollColorView> mainScrollColorView;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void MouseDown() override { ArrowDown(); }
    void MouseUp() override {
        ArrowUp();
        MyCollButton::MouseUp();
    }
    void ArrowDown();
    void ArrowUp();
};
