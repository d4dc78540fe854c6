#pragma once

#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"
#include "interaction/touch_item.h"

class CustomPaintSpriterender;

/// A roller that colours in the pictures that it is dragged over, and glides back to its place.
class PaintRoller : public TouchItem {
public:
    Color color;
    std::vector<Ref<CustomPaintSpriterender>> pictures;

    void Describe(Fields& fields) override;
    void Reset() override { canMove = true; }
    void Start() override;
    void OnTouchDrag() override;

private:
    TweenSlot homeward;
};
