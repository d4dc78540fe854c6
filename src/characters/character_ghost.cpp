/*
 * Turns a character into a ghost and back. IsGhost reads the record, so the record changes before
 * ChangeYouLing and only near the end of ChangeFuHuo. HideBody lists the parts it hides, and the
 * revival shows those again. Touch, collider and body vessels are given back on revival, which
 * also starts one timer for the immunity and one for the next patient.
 */
#include "characters/character.h"
#include "characters/tray/tray.h"
#include "core/game_object_pool.h"
#include "core/my_const.h"
#include "core/room_slots.h"
#include "core/rooms/my_global.h"
#include "core/sound/sounds/characters.h"
#include "engine/physics/collider.h"
#include "interaction/vessel.h"

namespace {

constexpr float kSettleSeconds = 0.2f;
constexpr int kImmuneSeconds = 30;
constexpr Vec2 kSparkleOffset{0, 2};

}  // namespace

void Character::PutInScene(Vec3 targetPosW, Ref<Vessel> target, bool hitVessel) {
    if (!IsGhost()) CastMember::PutInScene(targetPosW, target, hitVessel);
}

void Character::HideBody() {
    for (const Ref<Object>& part : Children()) {
        // Parts that are hidden already stay off the list, or the revival would show them. The
        // tray chair and the need remain visible.
        if (!part->IsActive() || part == banshiChair || part->Get<IPatientNeed>()) continue;
        hiddenAsGhost_.push_back(part);
        part->SetActive(false);
    }
}

void Character::InitIsYouLing() {
    this_Coll2D()->SetEnabled(false);
    SetBodyVesselCanUse(false);
    HideBody();
}

void Character::ChangeYouLing() {
    PlaySound(Sound::changeYouling);
    // The drop to the ground scales to `startScale`, and a zero there would shrink the character
    // to nothing.
    if (startScale == Vec3()) startScale = Vec3::All(1);
    ChangeYouLingCall.RaiseOnce();
    RemoveChuChanYi.Clear();

    // Out of its seat first, which may give it back a leg that it had hidden.
    if (FingerID >= 0) {
        DropDown_Force();
    } else if (!IsInTray()) {
        AfterSleep();
    }
    ResetLimbsRotate();
    canTouch = false;
    HideBody();
    curCharaNeed->BecomeGhost();
    object->SetLocalAngle(0);
    Spawn(MyGlobal::SmokeChara_Effect(), object->Position(), object);
    After(kSettleSeconds, [this] {
        // Asked again after the wait, as it may have been revived or taken out of the tray by
        // then.
        if (IsInTray() && IsGhost()) SetBodyVesselCanUse(false);
    });
}

void Character::AfterSleep() {
    const Ref<MyGlobal> global = MyGlobal::Instance();
    const bool inBuilding = global->ActiveScene_Enum == SceneNameType::School;
    // One on a floor that is not shown would fall onto the shown one.
    if (inBuilding && !object->IsUnder(global->rightDownRange->Parent())) return;
    if (inBuilding && (!parentVessel || parentVessel->Name() == "BigBoxVessel")) {
        SetThisSortingOrder(0);
        // It stays where it is and takes its height as its depth: at y = -3, z becomes -3 too.
        object->SetZ(object->XY().y);
    } else if (parentVessel) {
        // Any other vessel is left first, and then the character looks for a new place. Outside
        // `School`, one without a vessel is left as it is.
        parentVessel->GetOutVessel(this);
        HitVessel();
    }
}

void Character::ChangeFuHuo() {
    PlaySound(Sound::fuhuo);
    // A second revival within the 30 seconds finds `CanSick` false already, so it neither starts
    // another timer nor prolongs the first.
    if (std::exchange(CanSick, false)) {
        LogDebug("---复活后N秒可以生病了->{}", kImmuneSeconds);
        After(kImmuneSeconds, [this] { CanSick = true; });
    }

    // The exchange empties the list, so the next change into a ghost starts afresh.
    for (const Ref<Object>& part : std::exchange(hiddenAsGhost_, {})) {
        // An effect that was hidden with the body has gone back to the pool.
        if (part && part->Parent() == object) part->SetActive(true);
    }
    Spawn(MyGlobal::BuLing(), {object->XY() + kSparkleOffset, 0}, object);
    curCharaNeed->Revive();
    this_Coll2D()->SetEnabled(true);
    canTouch = true;
    SetBodyVesselCanUse(true);
    ChangeFaceAtOnce(CharacterFace::moren);
    // Up to here IsGhost still answers true; from now on PutInScene works again.
    SetState(CharaState::normal);

    const int delay = MyConst::Get().TakeSpawnTime();
    LogDebug("----复活,多长时间后调用生成下一个病人->{}", delay);
    After(delay, [this] { BanShi::Instance()->SpawnSickChara(NameEnum()); });
}
