#include "hospital/emergency/swab.h"

#include "characters/character.h"
#include "characters/ordinary_cast.h"
#include "core/rooms/my_global.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "hospital/emergency/stretcher.h"
#include "interaction/touch_frame.h"
#include "interaction/vessel.h"

REGISTER(Mz_HeSuanMianQian);

using enum CharacterFace;

namespace {

Ref<Object> InRoom(std::string_view name) {
    return MyGlobal::Instance()->ActiveScene_Tf()->Find(name);
}

Ref<Mz_DanJia> Stretcher() {
    const Ref<Object> stretcher = InRoom("DanJia");
    return stretcher ? stretcher->Get<Mz_DanJia>() : nullptr;
}

}  // namespace

void Mz_HeSuanMianQian::Describe(Fields& fields) {
    Toys::Describe(fields);
    FIELDS(isPlaying);
}

void Mz_HeSuanMianQian::Reset() {
    Toys::Reset();
    canRebuild = true;
}

void Mz_HeSuanMianQian::DragMove() {
    Toys::DragMove();
    if (isPlaying) return;
    // One patient at a time: while the stretcher is on its way, the next test waits.
    if (const Ref<Mz_DanJia> stretcher = Stretcher(); stretcher && stretcher->IsOnTrip()) return;
    if (const Ref<Character> patient = PatientOnSwabChair()) Test(patient);
}

Ref<Character> Mz_HeSuanMianQian::PatientOnSwabChair() const {
    for (const Ref<Collider>& hit : Physics::AtPoint(object->XY())) {
        if (!Contains(OrdinaryCastNames(), hit->object->name)) continue;
        const Ref<Character> patient = hit->Get<Character>();
        if (patient && patient->parentVessel && patient->parentVessel->object->name == "ChairHeSuan") return patient;
    }
    return nullptr;
}

void Mz_HeSuanMianQian::Test(Ref<Character> patient) {
    isPlaying = true;
    guard_ = After(kGuardSeconds, [this] {
        guard_ = {};
        isPlaying = false;
    });
    Random::Int(0, 100) < kNegativeOdds ? Negative(patient) : Positive(patient);
    After(kUsedUpSeconds, [this] { PutAway(); });
}

void Mz_HeSuanMianQian::Negative(Ref<Character> patient) {
    patient->After(patient->ChangeFace(outu2, false), [patient] { patient->ChangeFace(moren); });
}

void Mz_HeSuanMianQian::Positive(Ref<Character> patient) {
    const Ref<Object> sign = InRoom("Bingdu");
    if (sign) {
        sign->SetActive(true);
        After(kSignSeconds, [sign] { SetActive(sign, false); });
    }
    const Ref<Mz_DanJia> stretcher = Stretcher();
    if (!stretcher) return;
    stretcher->MoveToTargetPos();
    // Waiting for the stretcher, the patient can be neither carried off nor swabbed again.
    patient->this_Coll2D()->SetEnabled(false);
}

/// Used up: it disappears from the finger, and a fresh one grows back where the swabs are kept.
void Mz_HeSuanMianQian::PutAway() {
    object->SetActive(false);
    After(kLetGoSeconds, [this] {
        // Let go where it is, so that nobody is handed a swab that is no longer there.
        isUpHitAllVessel = false;
        TouchFrame::Instance()->RemoveTouchItem_Up(this);
        After(kRegrowSeconds, [this] { RebuildAndInVessel(); });
    });
}

void Mz_HeSuanMianQian::RebuildAndInVessel() {
    object->SetActive(true);
    isUpHitAllVessel = true;
    Toys::RebuildAndInVessel();
}

void Mz_HeSuanMianQian::OnDisable() {
    Toys::OnDisable();
    guard_.Stop();
    guard_ = {};
    isPlaying = false;
}
