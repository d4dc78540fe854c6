/*
 * Flies four panels in one after another, records the comic as watched once the last has landed,
 * and leaves what follows to the subclass's HandOver. All four flights are made at once and differ
 * only in their delay, so the routine needs to wait for the last one alone.
 */
#include "areas/title/comic.h"

#include "areas/title/title_screen.h"
#include "core/camera/scene_property.h"
#include "core/record/save_read_info.h"
#include "core/rooms/my_global.h"
#include "engine/tween/moves.h"
#include "interaction/touch_frame.h"

REGISTER(OPAnim);
REGISTER(UnlockAnim, .role = Role::AuthoringAid);

namespace {

constexpr float kFlightSeconds = 0.6f, kPanelSeconds = 2.5f, kLastLookSeconds = 3;

Tween FlyIn(Ref<Object> panel, Vec2 corner) {
    // Read before the panel is moved to its corner, since this is where the flight ends.
    const Vec3 rest = panel->LocalPosition();
    panel->SetXY(corner);
    panel->SetActive(true);
    return MoveLocal(panel, rest, kFlightSeconds);
}

}  // namespace

void Comic::Describe(Fields& fields) {
    FIELDS(OneTf, TwoTf, ThreeTf, FourTf);
}

Routine Comic::Play() {
    FlyIn(OneTf, {-30, 20});
    FlyIn(TwoTf, {30, 20}).Delay(kPanelSeconds);
    FlyIn(ThreeTf, {-30, -30}).Delay(2 * kPanelSeconds);
    // Sets off after 3 * 2.5 = 7.5 s and lands at 8.1 s, so HandOver comes about 11.1 s after the
    // start.
    const Tween last = FlyIn(FourTf, {30, -30}).Delay(3 * kPanelSeconds);
    co_await last;
    // Saved before the last look, so leaving during those 3 s still counts as having watched.
    Record().watchedOPAnim = true;
    SaveRecord();
    co_await Seconds(kLastLookSeconds);
    HandOver();
}

void OPAnim::HandOver() {
    Start_Anim::LoadMainScene();
}

void UnlockAnim::HandOver() {
    SetActive(MainCameraObject()->Child("BanShi"), true);
    MyGlobal::Instance()->Get<TouchFrame>()->SetEnabled(true);
    SetActive(MyGlobal::Instance()->UiCanvasMy, true);
    object->SetActive(false);
}
