#include "quest/dark_magic/wall_masks.h"

#include "core/camera/move_cam.h"
#include "engine/content/require_fields.h"
#include "interaction/touch_frame.h"

REGISTER(DM_WallMask);
REGISTER(DM_WallMask_LTc);

void DM_WallMask::Describe(Fields& fields) {
    Toys::Describe(fields);
    FIELDS(maskGoods);
}

void DM_WallMask::Check(Problems& problems) const {
    Toys::Check(problems);
    REQUIRE_FIELDS(maskGoods);
}

void DM_WallMask::Start() {
    Toys::Start();
    MyOnTouchDown.Add(this, [this] {
        if (canMove) RunEvenHidden(HandOver());
    });
}

Routine DM_WallMask::HandOver() {
    maskGoods->object->SetActive(true);
    co_await Until([this] { return maskGoods->isInit; });
    if (FingerID < 0) {
        maskGoods->HitVessel();
    } else {
        // A mask that was locked at the last touch let the camera share this finger; the mask must have it alone.
        if (MoveCam::Instance()->fingerID == FingerID) MoveCam::Instance()->ForceTouchUp(false);
        TouchFrame::Instance()->AddTouchItem_Down(maskGoods, FingerID);
        TouchFrame::Instance()->RemoveTouchItem_Up(this);
        CompleteMoves();
    }
    object->SetActive(false);
}

void DM_WallMask_LTc::Describe(Fields& fields) {
    DM_WallMask::Describe(fields);
    FIELDS(lToType, isUnlocked);
}

void DM_WallMask_LTc::MouseDown() {
    const LToolStatesEnum state = ToolState(lToType);
    isUnlocked = canMove = state == LToolStatesEnum::IsUsing || state == LToolStatesEnum::WasUsed;
    if (isUnlocked) {
        Toys::MouseDown();
    } else {
        // Letting go of its place brought it to the front; a locked mask stays exactly as it hangs.
        SetThisSortingOrder(startSortingOrder);
    }
}

void DM_WallMask_LTc::MouseUp() {
    if (isUnlocked) Goods::MouseUp();
    // The next touch is weighed afresh, and must not share its finger with the camera meanwhile.
    canMove = true;
}
