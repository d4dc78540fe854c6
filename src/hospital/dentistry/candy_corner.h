#pragma once

#include <vector>

#include "behaviours/bitten_treat.h"
#include "behaviours/item_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/tween/tween_slot.h"
#include "interaction/tap_target.h"
#include "interaction/vessel.h"

/// The big candy: bitten away where it is pressed, gone once little is left, and whole again after a while.
class St_ClickEatCandy : public MyCollButton {
public:
    /// A bitten candy grows back this long after its last bite, and a gone one this long after it went.
    static constexpr float kRegrowSeconds = 30, kGoneSeconds = 20;

    Ref<SpriteRenderer> SR;
    /// The puff in which it grows back.
    Template resetSmoke;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    bool CanClickAt(Vec2 world) override;
    void MouseDown() override;

    bool IsEaten() const { return candy_.IsEaten(); }

private:
    Sprite intact_;
    BittenTreat candy_;
};

/// The candy machine: each tap drops the next of its candies into its tray.
class St_CreateCandy : public MyCollButton {
public:
    std::vector<Template> candys_Obj;
    /// Where a candy appears; without it, at the machine's own origin.
    Ref<Object> startPoint;
    Ref<Vessel> tarVessel;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void CreateCandy();

    int lastIndex_ = 0;
    /// The machine stretches up a little as it drops a candy.
    Vec3 restScale_;
    TweenSlot bounce_;
};

/// A tray from which whatever lands in it hops out to a random spot between two corners.
class St_DropCandyVessel : public Vessel {
public:
    /// Markers at the hop-out area's lower-left and upper-right corners.
    Ref<Object> ldPoint, ruPoint;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) override;

    /// How long an item that lands at `landing` falls before it hops out, at the speed of the hop.
    static float FallSeconds(Vec3 item, Vec3 landing);
};

/// A jar of candies: each one drawn out has a picture of its own, picked at random.
class St_DragToCreat : public DragToCreateSth {
public:
    std::vector<Sprite> sprs;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
};
