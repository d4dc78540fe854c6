/*
 * Hands the biting, vanishing and regrowing to `cake_`, which calls back for the next picture and
 * to switch touch on or off. A press goes through `cake_` first, and a piece is made only from its
 * callback. The picture and its slice change together, so that pieces match the cake they come
 * from.
 */
#include "areas/huge_world/big_cake.h"

#include <algorithm>
#include <utility>

#include "core/room_slots.h"
#include "core/rooms/my_global.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"

REGISTER(HW_DragEatCake);

void HW_DragEatCake::Describe(Fields& fields) {
    DragToCreateSth::Describe(fields);
    FIELDS(SR, sprs, slices);
}

void HW_DragEatCake::Check(Problems& problems) const {
    DragToCreateSth::Check(problems);
    REQUIRE_FIELDS(SR, sprs, slices);
}

// In place of the supply's own start: a press makes a piece only where there is cake.
void HW_DragEatCake::Start() {
    // Measured before any change of picture, as each later cake is stood on this line.
    downPosY_W = SR->Bounds().min.y;
    cake_.Start(this, {.SR = SR,
                       .room = SceneNameType::HugeWorld,
                       .regrowSeconds = kRegrowSeconds,
                       .goneSeconds = kGoneSeconds,
                       .smoke = MyGlobal::BigSmoke_Effect(),
                       .renew = [this] { NextCake(); },
                       .touchable = [this](bool on) { SetCanDrag(on); }});
    MyOnTouchDown.Add(this, &HW_DragEatCake::MouseDown);
    onJustCreateSth.Add(this, [this](Ref<Goods> piece) { piece->Get<SpriteRenderer>()->sprite = slice_; });
}

bool HW_DragEatCake::CanTouchAt(Vec2 world) {
    return CanTouch() && cake_.CanBiteAt(world);
}

void HW_DragEatCake::MouseDown() {
    cake_.BiteAt(startTouchPos_W.xy(), [this] { ToCreateSth(); });
}

void HW_DragEatCake::NextCake() {
    SR->sprite = NewSpr();
    slice_ = slices[std::ranges::find(sprs, SR->sprite) - sprs.begin()];
    const Vec3 at = SR->object->Position();
    // Uses the new picture's height, so the sprite must be set first: with the bottom at -2 and a
    // height of 3, the centre goes to -0.5.
    SR->object->SetPosition({at.x, downPosY_W + SR->Bounds().Size().y / 2, at.z});
}

// A round shuffles the pictures in place; with fewer than two there is nothing to shuffle.
Sprite HW_DragEatCake::NewSpr() {
    if (sprsRandom.empty()) {
        sprsRandom = sprs;
        const int size = int(sprsRandom.size());
        for (int i = 0; i < size && size >= 2; ++i) {
            const Sprite taken = sprsRandom[i];
            sprsRandom.erase(sprsRandom.begin() + i);
            // The erase leaves size - 1 pictures, so even the highest index, size - 1, is valid
            // and means the end.
            sprsRandom.insert(sprsRandom.begin() + Random::Int(0, size - 1), taken);
        }
    }
    Sprite next = std::move(sprsRandom.front());
    sprsRandom.erase(sprsRandom.begin());
    return next;
}
