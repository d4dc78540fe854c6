/*
 * Plugging a stick in moves the big screen to its showing height, and pulling it out returns the
 * screen to where it stood at the start. Both ways hang on the vessel's child events and share one
 * tween slot for the screen's move. The stick's own look and the optional picture taker are
 * switched along with it.
 */
#include "hospital/building/memory_stick_screen.h"

#include "core/camera/photos.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/hospital.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/tween/local_axis_moves.h"

REGISTER(UPanVessel);

void UPanVessel::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(BigScreen, TargetY, sheXiangJi, sheXiangJiLimitX, myTakePicture);
}

void UPanVessel::Check(Problems& problems) const {
    Vessel::Check(problems);
    REQUIRE_FIELDS(BigScreen, sheXiangJi);
    if (BigScreen) problems.Require(bool(BigScreen->Child("Canvas")), "its screen needs a child \"Canvas\"");
}

void UPanVessel::Start() {
    Vessel::Start();
    // The resting height is read before any stick can move the screen; HideScreen has no other
    // record of it.
    BigScreenInitY = BigScreen->LocalPosition().y;
    onChildAdded.Add(this, &UPanVessel::ShowScreen);
    onChildRemoved.Add(this, &UPanVessel::HideScreen);
}

void UPanVessel::ShowScreen(Ref<Goods> stick) {
    PlaySound(Sound::bigScreenOpen);
    Canvas()->SetActive(true);
    // Only x is drawn anew, by default between -60 and -20; y is kept and z is set to 0.
    sheXiangJi->SetLocalPosition(
        {Random::Real(sheXiangJiLimitX.x, sheXiangJiLimitX.y), sheXiangJi->LocalPosition().y, 0});
    ShowPlugged(stick, true);
    move_.Replace(MoveLocalY(BigScreen, TargetY, kScreenSeconds));
    if (myTakePicture) myTakePicture->TakeAPicture();
}

void UPanVessel::HideScreen(Ref<Goods> stick) {
    PlaySound(Sound::bigScreenClose);
    // The picture goes out at once, while the screen still takes its 2 seconds to travel.
    Canvas()->SetActive(false);
    ShowPlugged(stick, false);
    // Sharing the slot with ShowScreen means a stick pulled out midway turns the screen round,
    // with no two moves pulling at its height.
    move_.Replace(MoveLocalY(BigScreen, BigScreenInitY, kScreenSeconds));
    if (myTakePicture) myTakePicture->ResumePhoto();
}

void UPanVessel::ShowPlugged(Ref<Goods> stick, bool plugged) {
    // The stick's own sprite gives way to its first child, if it has one, and comes back when
    // unplugged.
    stick->Get<SpriteRenderer>()->SetEnabled(!plugged);
    if (stick->ChildCount() > 0) stick->Child(0)->SetActive(plugged);
}
