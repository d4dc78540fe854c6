/*
 * Slides a door between two marks and decides on release whether it counts as open, which makes
 * the contents of `stuffPar` usable or not. The camera control is switched off from press to
 * release. A separate compartment masks items as they go in and unmasks them, with a sparkle, as
 * they come out.
 */
#include "behaviours/sliding_cabinet.h"

#include "behaviours/cabinets.h"
#include "core/camera/move_cam.h"
#include "core/game_object_pool.h"
#include "engine/content/require_fields.h"
#include "interaction/goods.h"

REGISTER(TuiLaMen);
REGISTER(StuffVessel);

namespace {

/// A door pushed further than this is open.
constexpr float kAjar = 0.5f;
constexpr Vec3 kSparkleOffset(0, 0.5f, 0);

void SetMasking(Ref<Goods> item, MaskInteraction masking) {
    if (const auto picture = item->Get<SpriteRenderer>()) picture->maskInteraction = masking;
}

}  // namespace

void TuiLaMen::Describe(Fields& fields) {
    TouchItem::Describe(fields);
    FIELDS(stuffPar, minXTrans, maxTrans);
}

void TuiLaMen::Check(Problems& problems) const {
    REQUIRE_FIELDS(stuffPar, minXTrans, maxTrans);
}

void TuiLaMen::Start() {
    // Where the door stands at start counts as shut, so it has to be laid out in its closed place.
    initX = object->XY().x;
    ChangeOpenClose(false);
    MyOnTouchDown.Add(this, [this] {
        MoveCam::Instance()->SetCanUse(false);
        offset = object->Position() - startTouchPos_W;
    });
    MyOnTouchUp.Add(this, [this] {
        MoveCam::Instance()->SetCanUse(true);
        // Distance counts in both directions: a door that started at x = 2 is open at 2.6 or 1.4,
        // but shut at 2.5.
        ChangeOpenClose(std::abs(object->XY().x - initX) > kAjar);
    });
}

void TuiLaMen::DragMove() {
    object->SetX(Clamp(touchPos_W.x + offset.x, minXTrans->XY().x, maxTrans->XY().x));
}

void TuiLaMen::ChangeOpenClose(bool open) {
    isOpened = open;
    SetContentsUsable(stuffPar, open);
}

void StuffVessel::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(WhiteStart);
}

void StuffVessel::Check(Problems& problems) const {
    Vessel::Check(problems);
    REQUIRE_FIELDS(WhiteStart);
}

void StuffVessel::Start() {
    Vessel::Start();
    onChildAdded.Add(this, [](Ref<Goods> item) { SetMasking(item, MaskInteraction::Inside); });
    onChildRemoved.Add(this, [this](Ref<Goods> item) {
        SetMasking(item, MaskInteraction::None);
        Spawn(WhiteStart, item->object->Position() + kSparkleOffset, item->object);
    });
}
