/*
 * Turns the probe's position into a picture on the screen, and animates a bed when it is occupied.
 * Each DragMove keeps the probe within reach and, unless a scan is locked in, calls Scan, which
 * looks for a known character lying in the examination bed and passes the choice of picture to
 * Show. The bed's own events tilt the patient and hide the pictures. The second component works
 * apart from the probe, on the events of its own bed.
 */
#include "hospital/paediatrics/ultrasound.h"

#include "characters/character.h"
#include "characters/dressing/clothes_slot.h"
#include "core/sound/sounds/specialists.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/rig/rig.h"

REGISTER(Er_DragTanCeYi);
REGISTER(Er_BedVesselEvent);

void Er_DragTanCeYi::Describe(Fields& fields) {
    TouchItem::Describe(fields);
    FIELDS(BaoBao, Cai, bed_vessel);
}

void Er_DragTanCeYi::Check(Problems& problems) const {
    REQUIRE_FIELDS(BaoBao, Cai, bed_vessel);
    if (Cai) problems.Require(Cai->ChildCount() > 0, "needs pictures for anyone but a mother-to-be");
    // Scan recognises the bed by its name and not by this reference, so a renamed bed would yield
    // no scans.
    if (bed_vessel) problems.Require(bed_vessel->object->name == kBedName, "its bed must be named BchaoBed");
}

void Er_DragTanCeYi::Start() {
    initPos = object->LocalPosition();
    MyOnTouchDown.Add(this, [this] { sourceItem = LoopSound(Sound::bChao); });
    MyOnTouchUp.Add(this, [this] {
        object->SetLocalPosition(initPos);
        sourceItem.Stop();
    });
    bed_vessel->onChildAdded.Add(this, [this](Ref<Goods> lying) {
        After(kTurnDelaySeconds, [lying] {
            // The patient may have been destroyed during the delay, hence the test.
            if (lying) lying->object->SetAngle(kLyingAngle);
        });
    });
    bed_vessel->onChildRemoved.Add(this, [this](Ref<Goods>) { HidePictures(); });
}

void Er_DragTanCeYi::DragMove() {
    SetPosition({kReach.Nearest((touchPos_W + offset).xy()), 0});
    if (!compound) Scan();
}

void Er_DragTanCeYi::Scan() {
    for (const Ref<Collider>& hit : Physics::AtPoint(object->XY())) {
        if (!Contains(CharaName, hit->object->name)) continue;
        const Ref<Character> patient = hit->object->Get<Character>();
        if (!patient || !patient->parentVessel || patient->parentVessel->object->name != kBedName) continue;
        // The lock is set before the picture changes and lasts five seconds, so continued dragging
        // doesn't pick a new random picture on every move. HidePictures leaves the lock running.
        compound = true;
        Show(Contains(BabyOutfits, patient->setClothes->clothesName));
        After(kLockSeconds, [this] { compound = false; });
        return;
    }
}

void Er_DragTanCeYi::Show(bool baby) {
    BaoBao->SetActive(baby);
    Cai->SetActive(!baby);
    if (baby) return;
    // The old picture is hidden before curCaiIndex is overwritten, since that index is the sole
    // record of which one is showing. The draw may give the same picture again.
    Cai->Child(curCaiIndex)->SetActive(false);
    curCaiIndex = Random::Int(0, Cai->ChildCount());
    Cai->Child(curCaiIndex)->SetActive(true);
}

void Er_DragTanCeYi::HidePictures() const {
    BaoBao->SetActive(false);
    Cai->SetActive(false);
}

void Er_BedVesselEvent::Describe(Fields& fields) {
    FIELDS(bedVessel, BedTouSpine, BedWeiSpine);
}

void Er_BedVesselEvent::Check(Problems& problems) const {
    REQUIRE_FIELDS(bedVessel, BedTouSpine, BedWeiSpine);
    for (const Ref<Rig>& end : {BedTouSpine, BedWeiSpine}) {
        if (end) end->RequireClips(problems, {"dong", "moren"});
    }
}

void Er_BedVesselEvent::Start() {
    bedVessel->onChildAdded.Add(this, [this](Ref<Goods> lying) {
        Animate("dong");
        After(kTurnDelaySeconds, [lying] {
            if (lying) lying->object->SetAngle(kLyingAngle);
        });
    });
    bedVessel->onChildRemoved.Add(this, [this](Ref<Goods>) { Animate("moren"); });
}

void Er_BedVesselEvent::Animate(std::string_view clip) const {
    BedTouSpine->Loop(clip);
    BedWeiSpine->Loop(clip);
}
