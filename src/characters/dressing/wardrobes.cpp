/*
 * Shows outfits on hangers and stands and gives out a loose piece when one is touched. The touch
 * runs HandOut, which makes a piece, waits until it is initialised, moves it to the slot and
 * passes the finger on to it. A hanger keeps its outfit, while a stand undresses in OnTaking. Both
 * draw from the events of SetClothes, which their Awake connects.
 */
#include "characters/dressing/wardrobes.h"

#include "characters/dressing/clothes_slot.h"
#include "characters/dressing/loose_clothes.h"
#include "core/camera/move_cam.h"
#include "core/rooms/my_global.h"
#include "interaction/touch_frame.h"

REGISTER(ClothesHolder, .role = Role::Base);
REGISTER(WardrobeClothes);
REGISTER(WardrobeClothes_CharacterLike);

namespace {

/// Where a new piece waits for the frame that it needs to start.
constexpr Vec3 kOutOfSight{0, -500, 0};

}  // namespace

Ref<SetClothes> ClothesHolder::Setclothes() const {
    return Get<SetClothes>();
}

void ClothesHolder::Check(Problems& problems) const {
    problems.RequireComponent<SetClothes>();
}

void ClothesHolder::Awake() {
    MyOnTouchDown.Add(this, [this] {
        if (Setclothes()->IsDressed()) RunEvenHidden(HandOut());
    });
}

Routine ClothesHolder::HandOut() {
    // The name is taken now, because OnTaking clears it on a stand.
    const Ref<UndressedClothes> piece = UndressedClothes::Make(Setclothes()->clothesName, kOutOfSight);
    co_await Until([piece] { return piece->isInit; });

    // Puts the centre of the picture on the hit point, not the origin. With the origin at y 0 and
    // the centre at y 1, toFoot is -1, so a hit point at y 3 places the origin at y 2.
    const Vec2 toFoot = piece->object->XY() - piece->Bounds().Center();
    piece->object->SetXY(Setclothes()->forHitPoint()->XY() + toFoot);
    OnTaking();
    // The finger may have gone during the wait; the piece then looks for a vessel at once, as no
    // release will follow.
    if (FingerID < 0) {
        piece->HitVessel();
    } else {
        // A hanger shares its finger with the camera; the piece must have it alone.
        if (MoveCam::Instance()->fingerID == FingerID) MoveCam::Instance()->ForceTouchUp(false);
        TouchFrame::Instance()->AddTouchItem_Down(piece, FingerID);
        TouchFrame::Instance()->RemoveTouchItem_Up(this);
    }
    OnTaken();
}

void WardrobeClothes::Awake() {
    ClothesHolder::Awake();
    Setclothes()->undressClothes.Add(this, [this] { Get<SpriteRenderer>()->sprite = {}; });
    Setclothes()->changeClothes.Add(this, [this](const std::string& outfit) {
        // An outfit "red" is drawn here from "red_jia", while its loose piece uses "red_hold".
        Get<SpriteRenderer>()->sprite = MyGlobal::GetClothesSpr(outfit + "_jia");
        onChangeClose(outfit);
    });
}

void WardrobeClothes_CharacterLike::Awake() {
    ClothesHolder::Awake();
    const Ref<SetClothes> slot = Setclothes();
    slot->undressClothes.Add(this, [this, slot] {
        slot->ClearPieces();
        // A bare stand has nothing to give out, so it stops taking touches until it is dressed
        // again.
        canTouch = false;
    });
    slot->changeClothes.Add(this, [this, slot](const std::string& outfit) {
        slot->ShowPieces(0);
        canTouch = true;
        onChangeClothes(outfit);
    });
    // Comes after both listeners are added, so that the saved outfit gets drawn. The name is
    // passed by value and survives the clearing of clothesName inside; an empty one leaves the
    // stand cleared and untouchable.
    slot->ChangeClothes(slot->clothesName);
}

void WardrobeClothes_CharacterLike::SetCanDrag(bool canDrag) {
    canTouch = Setclothes()->canUse = canDrag;
}

void WardrobeClothes_CharacterLike::OnTaking() {
    LogDebug("-----点击了衣服");
    Setclothes()->UndressClothes();
}
