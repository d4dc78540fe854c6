/*
 * Holds two painting tools. Car_Brush_Line buttons pass one spray can between them, each filling
 * it with its own colour, while Car_Brush takes its colour from its sprite and paints the listed
 * parts it is dragged over.
 */
#include "hospital/basement/car_paint.h"

#include "behaviours/painting/colouring_picture.h"
#include "behaviours/painting/spray_can.h"
#include "engine/physics/physics.h"
#include "services/analytics/my_flurry.h"

REGISTER(Car_Brush_Line);
REGISTER(Car_Brush);

void Car_Brush_Line::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(color, isChoosed);
}

void Car_Brush_Line::Start() {
    MyCollButton::Start();
    const Ref<Object> holder = Parent();
    Brush = holder->Child("Brush");
    if (!Brush) Brush = holder->Find("Brush");
    brushColor = Brush->Get<SpriteRenderer>();
    startLocalPos = object->LocalPosition();
    OnMouseClick.Add(this, &Car_Brush_Line::TakeTheCan);
}

void Car_Brush_Line::TakeTheCan() {
    // Every tap flips the choice, even with the can already here; the steps below run only when
    // the can changes buttons.
    isChoosed = !isChoosed;
    if (Brush->Parent() == object) return;
    Brush->SetParent(object);
    brushColor->color = color;
    const Ref<PenQiBrushToy> can = Brush->Get<PenQiBrushToy>();
    can->color = color;
    can->InitParent = object;
    // Set after the new parent, because kCanPlace is measured from the button that holds the can.
    Brush->SetLocalPosition(kCanPlace);
    Brush->SetActive(true);
}

void Car_Brush::Describe(Fields& fields) {
    TouchItem::Describe(fields);
    FIELDS(collider2Ds, curColor);
}

void Car_Brush::Start() {
    MyOnTouchDown.Add(this, [this] {
        // The colour is read anew at each touch and given to all parts before any dragging, so a
        // recoloured brush sprite takes effect on the next touch.
        curColor = Get<SpriteRenderer>()->color;
        for (const Ref<CustomPaintSpriterender>& part : collider2Ds) part->SetTargetMaterialColor(curColor);
    });
    MyOnTouchUp.Add(this, [this] {
        object->SetLocalPosition(initPos);
        MyFlurry::LogEvent("负一层救护车涂色的点击次数");
    });
}

void Car_Brush::OnTouchDrag() {
    for (const RayHit& hit : Physics::Raycast(object->XY(), Physics::kDown)) {
        // Only colliders that already contain the brush's position, at distance 0, count; anything
        // further along the ray is ignored.
        if (hit.distance > 0) break;
        const Ref<CustomPaintSpriterender> part = hit.collider->Get<CustomPaintSpriterender>();
        // Colliders outside the list are passed over, and the first listed part ends the search,
        // so overlapping parts are not painted together.
        if (part && Contains(collider2Ds, part)) return part->OnMouseDragCall();
    }
}
