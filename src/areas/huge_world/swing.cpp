#include "areas/huge_world/swing.h"

#include "engine/content/require_fields.h"
#include "engine/rig/rig.h"
#include "interaction/vessel.h"

REGISTER(HW_QiuQian);
REGISTER(HW_SwingSeat);

namespace {

/// The seat's depth in front of the swing, so that whoever sits in it is drawn before the ropes.
constexpr float kSeatZ = -0.1f;
constexpr std::string_view kFollow = "follow";
/// How far in front of the swing's feet one pushed off it lands.
constexpr float kStepForward = 1;

}  // namespace

void HW_QiuQian::Describe(Fields& fields) {
    FIELDS(qVessel, followBoneName, swingOut);
}

void HW_QiuQian::Check(Problems& problems) const {
    REQUIRE_FIELDS(qVessel, followBoneName);
    problems.Require(GetInChildren<Rig>(Hidden::Include) != nullptr, "a swing needs a rig among its children");
}

void HW_QiuQian::Start() {
    UAC = GetInChildren<Rig>(Hidden::Include);
    qVessel->onChildAdded.Add(this, &HW_QiuQian::SatOn);
    qVessel->onChildRemoved.Add(this, &HW_QiuQian::LeftSeat);
    PlaceSeat();
}

// Hiding the swing stops the seat; someone still sitting in it when it comes back sets it going again.
void HW_QiuQian::OnEnable() {
    if (UAC && qVessel->itemCount > 0) StartFollowing();
}

void HW_QiuQian::SatOn(Ref<Goods>) {
    UAC->Play("dianji");
    StartFollowing();
}

void HW_QiuQian::LeftSeat(Ref<Goods>) {
    UAC->Play("huandong");
    StopRoutine(kFollow);
    // The sway has taken over by then.
    After(Frames(2), [this] { PlaceSeat(); });
}

void HW_QiuQian::StartFollowing() {
    StopRoutine(kFollow);
    Run(Follow(), kFollow);
}

Routine HW_QiuQian::Follow() {
    for (;;) {
        PlaceSeat();
        co_await NextFrame();
    }
}

void HW_QiuQian::PlaceSeat() {
    const Ref<Object> skeleton = UAC->object;
    const Vec2 bone = skeleton->ToLocal(UAC->BonePosition(followBoneName));
    qVessel->object->SetPosition(skeleton->ToWorld(Vec3(bone.x, bone.y, kSeatZ)));
}

Rect HW_QiuQian::Sweep() const {
    const Rect seat = *qVessel->Vessel::KeptClear();
    const float middle = object->XY().x, halfWidth = seat.Width() / 2 + swingOut;
    return {{middle - halfWidth, seat.min.y}, {middle + halfWidth, seat.max.y}};
}

std::optional<Rect> HW_SwingSeat::KeptClear() const {
    const Ref<HW_QiuQian> swing = GetInParent<HW_QiuQian>();
    return swing ? std::optional(swing->Sweep()) : Vessel::KeptClear();
}

float HW_SwingSeat::StepDownY(Ref<Goods>) const {
    const Ref<HW_QiuQian> swing = GetInParent<HW_QiuQian>();
    return swing ? swing->object->XY().y - kStepForward : object->XY().y;
}
