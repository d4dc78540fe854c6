/*
 * Runs four candy toys: one that is bitten, a machine, a tray that throws its contents out, and a
 * jar. The machine hands each new candy to a vessel, and the tray's HowDoInVessel takes an item
 * through a fall, a hop and a landing, each begun when the last ends. The bitten candy leaves its
 * state to BittenTreat and gives it callbacks for the picture and for touch.
 */
#include "hospital/dentistry/candy_corner.h"

#include <cmath>

#include "core/app/dont_destory.h"
#include "core/game_object_pool.h"
#include "core/my_event.h"
#include "core/room_slots.h"
#include "core/rooms/my_global.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/shared.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/tween/axis_moves.h"
#include "engine/tween/local_axis_moves.h"
#include "engine/tween/shaped_scales.h"
#include "interaction/hit_sth.h"

REGISTER(St_ClickEatCandy);
REGISTER(St_CreateCandy);
REGISTER(St_DropCandyVessel);
REGISTER(St_DragToCreat);

void St_ClickEatCandy::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(SR, resetSmoke);
}

void St_ClickEatCandy::Check(Problems& problems) const {
    REQUIRE_FIELDS(SR, resetSmoke);
}

void St_ClickEatCandy::Start() {
    MyCollButton::Start();
    // Kept before any bite, because renew puts this very picture back.
    intact_ = SR->sprite;
    candy_.Start(this, {.SR = SR,
                        .room = SceneNameType::MagicStation,
                        .regrowSeconds = kRegrowSeconds,
                        .goneSeconds = kGoneSeconds,
                        .smoke = resetSmoke,
                        .renew = [this] { SR->sprite = intact_; },
                        .touchable = [this](bool on) { canClick = on; }});
}

bool St_ClickEatCandy::CanClickAt(Vec2 world) {
    // Both must agree: the treat's touchable callback switches canClick, and the spot itself must
    // still be biteable.
    return canClick && candy_.CanBiteAt(world);
}

void St_ClickEatCandy::MouseDown() {
    candy_.BiteAt(mouseDownPos_W, [] { PlaySound(Sound::eatFood1); });
}

void St_CreateCandy::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(candys_Obj, startPoint, tarVessel);
}

void St_CreateCandy::Check(Problems& problems) const {
    REQUIRE_FIELDS(candys_Obj, tarVessel);
}

void St_CreateCandy::Start() {
    MyCollButton::Start();
    restScale_ = object->LocalScale();
    OnMouseClick.Add(this, &St_CreateCandy::CreateCandy);
}

/// The first tap after start gives the second candy: the machine steps on before it drops.
void St_CreateCandy::CreateCandy() {
    // With three candies the taps give indexes 1, 2, 0, 1. The list must not be empty, as its size
    // is the divisor.
    lastIndex_ = (lastIndex_ + 1) % int(candys_Obj.size());
    // Back to rest first: a tap in mid-bounce would otherwise make a stretched size the one that
    // the yoyo returns to.
    object->SetLocalScale(restScale_);
    bounce_.Replace(ScaleY(object, restScale_.y * 1.08f, 0.1f).Loops(2, Yoyo));
    const Template& candy = candys_Obj[lastIndex_];
    const Vec3 at = (startPoint ? startPoint : object)->Position();
    const Ref<Goods> goods = GameObjectPool::Instance()->CreateObject(candy, at)->Get<Goods>();
    tarVessel->InVessel(goods);
}

void St_DropCandyVessel::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(ldPoint, ruPoint);
}

void St_DropCandyVessel::Check(Problems& problems) const {
    REQUIRE_FIELDS(ldPoint, ruPoint);
}

float St_DropCandyVessel::FallSeconds(Vec3 item, Vec3 landing) {
    // A drop of 4 gives sqrt(4) * 0.5 = 1 second. With no drop, a sideways distance of 10 gives 2,
    // capped at 0.5; the longer of the two times wins. An item below its landing counts as no
    // drop, which keeps the root real.
    const float drop = std::sqrt(std::max(0.f, item.y - landing.y)) * 0.5f;
    return std::max(drop, std::min(std::abs(item.x - landing.x) / 5, 0.5f));
}

void St_DropCandyVessel::HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) {
    const Vec3 landing = HitSth::_HitRock(inGoods, dropPos, this);
    const Vec3 low = ldPoint->Position(), high = ruPoint->Position();
    const Vec2 target(Random::Real(low.x, high.x), Random::Real(low.y, high.y));
    // canMove stays off until the hop has ended, and older moves are stopped so that they don't
    // pull against the new ones.
    inGoods->canMove = false;
    inGoods->KillMoves();
    const float fall = FallSeconds(inGoods->object->LocalPosition(), landing) * 0.3f;
    inGoods->MoveAlong(Axis::y, MoveLocalY(inGoods, landing.y, fall).Ease(InQuad))
        .OnComplete(inGoods, [inGoods, target] {
            // Both axes run together for 0.3 seconds, ending 1 above the target; HitVessel then
            // takes the item on from there.
            inGoods->MoveAlong(Axis::x, MoveX(inGoods, target.x, 0.3f).Ease(Linear));
            inGoods->MoveAlong(Axis::y, MoveY(inGoods, target.y + 1, 0.3f)).OnComplete(inGoods, [inGoods, target] {
                inGoods->HitVessel(target);
                inGoods->canMove = true;
            });
        });
}

void St_DragToCreat::Describe(Fields& fields) {
    DragToCreateSth::Describe(fields);
    FIELDS(sprs);
}

void St_DragToCreat::Check(Problems& problems) const {
    DragToCreateSth::Check(problems);
    REQUIRE_FIELDS(sprs);
}

void St_DragToCreat::Start() {
    DragToCreateSth::Start();
    onJustCreateSth.Add(this, [this](Ref<Goods> goods) {
        goods->Get<SpriteRenderer>()->sprite = sprs[Random::Int(0, int(sprs.size()))];
    });
}
