#pragma once

#include "core/sound/sound.h"
#include "engine/input/pointer_handler.h"
#include "engine/particles/particles.h"
#include "interaction/touch_item.h"

class Goods;
class Vessel;

/// Follows the finger without ever scrolling the room, and stays where it is let go.
class DragMoveObj : public TouchItem {
public:
    void Reset() override { canMove = true; }
    void DragMove() override { SetPosition(touchPos_W + offset); }
};

/// The pencil of the basement's drawing board: it keeps to the board, and jumps home when let go.
class Pencil : public DragMoveObj {
public:
    /// Where the tip may go, in the world.
    Rect board{{1.6f, -12.7f}, {4.7f, -10.5f}};

    void Describe(Fields& fields) override;
    void Start() override;
    void DragMove() override;
};

/// Follows the pointer inside a box of the world, with its lights on.
class MyMovement : public Component, public PointerHandler {
public:
    std::vector<Ref<Object>> lights;
    Vec2 LimitMin, LimitMax;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void OnMouseDown() override { SetHeld(true); }
    void OnMouseDrag() override;
    void OnMouseUp() override { SetHeld(false); }

private:
    void SetHeld(bool held) const;
};

/// An instrument: while a character holds it, its tune is the room's music.
class Stage_DragPlaySound : public Component {
public:
    /// Unless set, the item that it sits on.
    Ref<Goods> thisGoods;
    SoundType soundType = kNoSound;
    /// Shown while it plays.
    Ref<Object> effect;

    void Describe(Fields& fields) override;
    void Reset() override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void SetPlaying(bool playing) const;
};
