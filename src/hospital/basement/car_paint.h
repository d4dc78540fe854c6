#pragma once

#include "interaction/tap_target.h"
#include "interaction/touch_item.h"

class CustomPaintSpriterender;

/// A colour button of the ambulance's paint corner: a tap moves the spray can onto it and fills it with its colour.
class Car_Brush_Line : public MyCollButton {
public:
    /// Where the can stands on the button that holds it.
    static constexpr Vec3 kCanPlace{0.027f, 1.185f, 0};

    Color color = Color::White();
    bool isChoosed = false;

    void Describe(Fields& fields) override;
    void Start() override;
    void SetChoose(bool choose) { isChoosed = choose; }

protected:
    Vec3 startLocalPos;

private:
    void TakeTheCan();

    Ref<Object> Brush;
    Ref<SpriteRenderer> brushColor;
};

/// A brush that colours in the car's parts that its tip is dragged over, in its own colour, and snaps back to its
/// place on its holder.
class Car_Brush : public TouchItem {
public:
    std::vector<Ref<CustomPaintSpriterender>> collider2Ds;
    Color curColor = Color::White();

    void Describe(Fields& fields) override;
    void Reset() override { canMove = true; }
    void Start() override;
    void OnTouchDrag() override;

private:
    Vec3 initPos = Car_Brush_Line::kCanPlace;
};
