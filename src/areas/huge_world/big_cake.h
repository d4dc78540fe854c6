#pragma once

#include <vector>

#include "behaviours/bitten_treat.h"
#include "behaviours/item_source.h"
#include "engine/graphics/sprite_renderer.h"

/// The huge world's big cake: a press on it breaks off a piece to carry away and leaves a bite. Nearly eaten up, it is
/// gone and a new cake grows in its place; bitten and left alone, or when the child leaves, it grows back whole. Each
/// new cake is the next of its pictures, all of them in turn, in a shuffled order, and its pieces are of that cake.
class HW_DragEatCake : public DragToCreateSth {
public:
    /// A bitten cake grows back this long after its last bite, and a gone one this long after it went.
    static constexpr float kRegrowSeconds = 20, kGoneSeconds = 2;

    Ref<SpriteRenderer> SR;
    /// The cakes that it shows in turn.
    std::vector<Sprite> sprs;
    /// The picture of a piece of each of them, in the same order.
    std::vector<Sprite> slices;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    bool CanTouchAt(Vec2 world) override;

    bool IsEaten() const { return cake_.IsEaten(); }
    /// The next picture of the bag; every picture comes once before any comes again.
    Sprite NewSpr();

private:
    void MouseDown();
    /// The next picture, standing where every cake stands.
    void NextCake();

    /// The pictures not yet shown in this round.
    std::vector<Sprite> sprsRandom;
    /// Where every cake's bottom edge stands, in the world.
    float downPosY_W = 0;
    /// The piece of the cake now shown.
    Sprite slice_;
    BittenTreat cake_;
};
