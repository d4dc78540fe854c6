/*
 * Makes a new item at the point of a touch and passes the finger on to it. Creation and handover
 * are separate steps, because the item needs time to initialise before it can be dragged or
 * dropped. The counted supply puts a stock check in front of the same path.
 */
#include "behaviours/item_source.h"

#include "core/game_object_pool.h"
#include "core/my_const.h"
#include "core/rooms/my_global.h"
#include "engine/content/require_fields.h"
#include "engine/physics/collider.h"
#include "interaction/touch_frame.h"

REGISTER(DragToCreateSth);
REGISTER(DragToCreateSthCount);

void DragToCreateSth::Describe(Fields& fields) {
    TouchItem::Describe(fields);
    FIELDS(toCreate_Obj, onCreateSth);
}

void DragToCreateSth::Check(Problems& problems) const {
    REQUIRE_FIELDS(toCreate_Obj);
    problems.RequireComponent<Collider>();
}

void DragToCreateSth::Start() {
    // ToCreateSth is virtual, so this listener also reaches the version in DragToCreateSthCount.
    MyOnTouchDown.Add(this, &DragToCreateSth::ToCreateSth);
}

void DragToCreateSth::ToCreateSth() {
    const Ref<Goods> goods = Spawn(toCreate_Obj, startTouchPos_W, MyGlobal::Instance()->ActiveScene_Tf())->Get<Goods>();
    goods->canRebuild = false;
    onJustCreateSth(goods);
    goods->object->SetActive(true);
    RunEvenHidden(HandOver(goods));
}

Routine DragToCreateSth::HandOver(Ref<Goods> goods) {
    do {
        co_await NextFrame();
    } while (!goods->isInit);

    // The finger may have lifted during the wait. The item then drops from where it was made,
    // instead of being tied to a touch that has ended.
    if (FingerID < 0) {
        goods->HitVessel();
    } else {
        TouchFrame::Instance()->AddTouchItem_Down(goods, FingerID);
        TouchFrame::Instance()->RemoveTouchItem_Up(this);
    }
    onCreateSth();
}

void DragToCreateSthCount::ToCreateSth() {
    int& stock = MyConst::Get().ChickenCount;
    // With nothing in stock the touch makes no item, and the count never goes below zero here.
    if (stock <= 0) return;
    --stock;
    DragToCreateSth::ToCreateSth();
}
