/*
 * Times a patient's illness on a dial and keeps its sign in view. Enabling the dial draws a need
 * and calls `CountFrom`, which starts a smooth turn and a countdown side by side; the countdown's
 * ticks drive `SecondCall`, which updates the marks, the face and the mask and finally calls
 * `LongSleep`. `StayUpright` works apart from this and corrects the sign's place in its late
 * update.
 */
#include "hospital/care/dial.h"

#include "characters/character.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/tween/rotations.h"
#include "engine/ui/canvas.h"
#include "hospital/care/need.h"

REGISTER(WheelRotate);
REGISTER(StayUpright);

namespace {

constexpr int kTotal = WheelRotate::TotalDuration;
// With 360 seconds the marks change at 120, 240 and 331, and the warning shows from 300.
// Multiplying before dividing matters, as 92 / 100 alone would be 0 in integers.
constexpr int showFlag2_time = kTotal / 3;
constexpr int showFlag3_time = kTotal * 2 / 3;
constexpr int showFlag4_time = kTotal * 92 / 100;
constexpr int showRed_time = kTotal - 60;

/// Clockwise.
constexpr float perSecondAngle = -360.f / kTotal;
constexpr float perMaskValue = 0.987f / kTotal;
constexpr float kTurnAfterSeconds = 1;

}  // namespace

void WheelRotate::Check(Problems& problems) const {
    problems.RequireChildren({"index/flag1", "index/flag2", "index/flag3", "index/flag4", "../red", "../WhiteMask"});
}

void WheelRotate::Awake() {
    charaNeed = GetInParent<CharaNeed>();
    flags = {Find("flag1"), Find("flag2"), Find("flag3"), Find("flag4")};
    red = Child("../red");
    WhiteMask = Child("../WhiteMask")->Get<Renderer>();
}

void WheelRotate::OnEnable() {
    charaNeed->RandNeed();
    CountFrom(0);
}

void WheelRotate::OnDisable() {
    if (charaNeed) charaNeed->DefaultFace = CharacterFace::moren;
    rotateTween.Kill();
    myCountDown.StopCD();
}

void WheelRotate::RestCount() {
    if (!IsRunning()) return;
    charaNeed->DefaultFace = CharacterFace::moren;
    // Rounds up: at 101 it resumes from 51. Even a count of 360 gives 180, so the dial falls back
    // below the 240 at which the face changes, and that change can happen again.
    CountFrom(count - count / 2);
}

void WheelRotate::CountFrom(int second) {
    count = second;
    const int left = TotalDuration - second;

    object->SetLocalAngle(perSecondAngle * second);
    rotateTween.Replace(RotateBy(this, perSecondAngle * left, left).Ease(Linear).Delay(kTurnAfterSeconds));

    myCountDown.StopCD();
    myCountDown.onSetTextValue.Add(this, [this] { SecondCall(); });
    myCountDown.StartCD(left);
}

void WheelRotate::SecondCall() {
    if (count == TotalDuration) return charaNeed->LongSleep();
    if (count == showFlag3_time) {
        charaNeed->DefaultFace = CharacterFace::bukaixin;
        charaNeed->Patient()->ChangeFace(CharacterFace::bukaixin);
    }
    ShowCount();
    ++count;
}

void WheelRotate::ShowCount() const {
    // Each threshold passed adds one: at 250 two are passed, so `flags[2]`, the third mark, shows
    // alone.
    const int stage = (count >= showFlag2_time) + (count >= showFlag3_time) + (count >= showFlag4_time);
    for (const Ref<Object>& flag : flags) flag->SetActive(flag == flags[stage]);
    red->SetActive(count >= showRed_time);
    WhiteMask->look.fillAmount = perMaskValue * count;
}

void StayUpright::LateUpdate() {
    // Undoes the last frame's lowering before measuring, or the sign would never rise again.
    object->SetLocalPosition(rest);
    object->SetAngle(0);
    // In the tray the sign is drawn by the interface's own camera, where the room's view means nothing.
    if (object->GetInParent<Canvas>()) return;
    // One whose feet are above the view is not in it, as on the floor above the shown one: its sign stays with it.
    const float ceiling = Camera::Main()->View().max.y;
    if (object->Parent()->XY().y > ceiling) return;
    float top = -std::numeric_limits<float>::infinity();
    object->ForAllInChildren<Renderer>(Hidden::Skip,
                                       [&top](Renderer& part) { top = std::max(top, part.Bounds().max.y); });
    if (top > ceiling) object->SetY(object->XY().y - (top - ceiling));
}
