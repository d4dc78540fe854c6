#include "hospital/emergency/stretcher.h"

#include <numbers>

#include "characters/character.h"
#include "core/my_event.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/specialists.h"
#include "engine/content/require_fields.h"
#include "engine/physics/collider.h"
#include "engine/tween/local_axis_moves.h"
#include "engine/tween/rotations.h"
#include "hospital/emergency/drip_chair.h"
#include "hospital/repair/wear.h"
#include "interaction/vessels/seats.h"

REGISTER(Mz_DanJia);

using enum CharacterFace;

namespace {

constexpr float kTurnOnSideDelay = 0.3f, kSecondRumbleDelay = 0.7f;
constexpr float kWheelRadius = 0.22f;

bool IsWithUs(Ref<Character> patient, Ref<Vessel> holder) {
    return patient && !patient->IsGhost() && patient->parentVessel == holder;
}

}  // namespace

void Mz_DanJia::Describe(Fields& fields) {
    FIELDS(ChairHeSuan, bedVessel, DDChairs, CurChara, CurBedChara);
}

void Mz_DanJia::Check(Problems& problems) const {
    REQUIRE_FIELDS(ChairHeSuan, bedVessel);
    problems.RequireChildren({"WheelL", "WheelR"});
    problems.Require(!DDChairs.empty(), "needs a drip chair to carry patients to");
    if (ChairHeSuan)
        problems.Require(ChairHeSuan->object->name == "ChairHeSuan", "the swab chair is named ChairHeSuan");
}

void Mz_DanJia::Start() {
    wheels_ = {Find("WheelL"), Find("WheelR")};
    ChairHeSuan->onChildAdded.Add(this, &Mz_DanJia::ChairSitdown);
    ChairHeSuan->onChildRemoved.Add(this, &Mz_DanJia::ChairStand);
    bedVessel->onChildAddedFin.Add(this, &Mz_DanJia::LieOnSide);
    bedVessel->onChildRemoved.Add(this, [](Ref<Goods> goods) {
        if (const Ref<Character> patient = goods.As<Character>()) patient->ChangeFace(moren);
    });
    // Nobody is left lying on the stretcher, or shrunk to nothing, in a room that is no longer shown.
    MyEvent::Instance()->startLoadingScene.Add(this, [this] { trip_.Complete(); });
}

/// A special visitor may sit there too, but has no face to swab.
void Mz_DanJia::ChairSitdown(Ref<Goods> goods) {
    const Ref<Character> patient = goods.As<Character>();
    if (!patient) return;
    CurChara = patient;
    patient->ChangeFace(hesuan);
}

void Mz_DanJia::ChairStand(Ref<Goods> goods) {
    const Ref<Character> patient = goods.As<Character>();
    if (!patient) return;
    patient->ChangeFace(moren);
    if (patient == CurChara) CurChara = {};
}

void Mz_DanJia::LieOnSide(Ref<Goods> goods) {
    const Ref<Character> patient = goods.As<Character>();
    if (!patient) return;
    patient->ResetLimbsRotate();
    // Only if still aboard: a trip finished early may already have seated the patient in a drip chair.
    patient->After(kTurnOnSideDelay, [this, patient] {
        if (patient->parentVessel == bedVessel) patient->object->SetAngle(90);
    });
}

void Mz_DanJia::MoveToTargetPos() {
    if (IsOnTrip() || !CurChara) return;
    const Ref<Character> patient = CurChara;
    // Nobody else sits down and pushes the patient off before the stretcher is there.
    ChairHeSuan->SetVesselCanUse(false);
    PlaySound(Sound::taiZouSick);
    const Sequence trip(this);
    trip_ = trip;
    Drive(trip, object->LocalPosition().x, kAtSwabChair);
    trip.Call([this, patient] { PickUp(patient); })
        .Wait(kSecondRumbleDelay)
        .Call([] { PlaySound(Sound::taiZouSick); })
        .Wait(kPauseSeconds - kSecondRumbleDelay);
    Drive(trip, kAtSwabChair, kAtDripChairs);
    trip.Call([this, patient] { HandOver(patient); }).Wait(kShowUpSeconds).Call([this, patient] { ShowUp(patient); });
}

void Mz_DanJia::Drive(const Sequence& trip, float fromX, float toX) const {
    trip.Append(MoveLocalX(object, toX, kDriveSeconds));
    // The wheels roll as far as the stretcher goes.
    const float turn = -(toX - fromX) / kWheelRadius * 180 / std::numbers::pi_v<float>;
    for (const Ref<Object>& wheel : wheels_) trip.Join(RotateBy(wheel, turn, kDriveSeconds));
}

void Mz_DanJia::PickUp(Ref<Character> patient) {
    if (!IsWithUs(patient, ChairHeSuan)) return Abort(patient);
    PutCharaOnBed();
    ChairHeSuan->Child("XiuLi")->Get<XiuLi>()->IfXiuLi();
    ReopenSwabChair();
}

void Mz_DanJia::PutCharaOnBed() {
    CurBedChara = std::exchange(CurChara, {});
    // The plain put-in: the chair stops counting the patient, who leaves it without getting up.
    bedVessel->InVessel(CurBedChara);
}

void Mz_DanJia::HandOver(Ref<Character> patient) {
    if (!IsWithUs(patient, bedVessel)) return Abort(patient);
    patient->startScale = Vec3();
    patient->object->SetLocalScale(0);
    // Still lying down when the trip is finished early: that turn is over too.
    patient->KillTurn();
    patient->object->SetAngle(0);
    patient->this_Coll2D()->SetEnabled(true);
    // The patient wakes as on leaving any bed, so that hands, mouth and head take things again.
    bedVessel->Uncount(patient);
    bedVessel->onChildRemoved(patient);
    FreeDripChair()->InVessel(patient);
}

void Mz_DanJia::ShowUp(Ref<Character> patient) {
    CurBedChara = {};
    if (!patient) return;
    patient->startScale = Vec3::All(1);
    // Whatever was still shrinking it on the way in is over.
    patient->KillScale();
    patient->object->SetLocalScale(1);
}

void Mz_DanJia::Abort(Ref<Character> patient) {
    trip_.Kill();
    CurBedChara = {};
    ReopenSwabChair();
    if (!patient) return;
    patient->startScale = Vec3::All(1);
    patient->KillScale();
    patient->object->SetLocalScale(1);
    patient->this_Coll2D()->SetEnabled(true);
}

Ref<Wk_DianDiChair> Mz_DanJia::FreeDripChair() const {
    for (const Ref<Wk_DianDiChair>& chair : DDChairs) {
        if (chair->itemCount == 0) return chair;
    }
    return DDChairs.front();
}

/// A worn-out chair stays closed until it is mended.
void Mz_DanJia::ReopenSwabChair() const {
    if (ChairHeSuan->Child("XiuLi")->Get<XiuLi>()->GetCount() > 0) ChairHeSuan->SetVesselCanUse(true);
}
