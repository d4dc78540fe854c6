#include "areas/huge_world/swing.h"

#include "engine/content/require_fields.h"
#include "engine/rig/rig.h"
#include "interaction/vessel.h"

REGISTER(HW_QiuQian);

namespace {

/// The seat's depth in front of the swing, so that whoever sits in it is drawn before the ropes.
constexpr float kSeatZ = -0.1f;
constexpr std::string_view kFollow = "follow";

}  // namespace

void HW_QiuQian::Describe(Fields& fields) {
    FIELDS(qVessel, followBoneName);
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
