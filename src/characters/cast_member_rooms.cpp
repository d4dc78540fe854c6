/*
 * Moves characters between the tray and the rooms and keeps their places. Being in the tray is not
 * stored but read from the parent, so a change of parent and SetInTray go together. When a room is
 * left, a placeholder takes down place and pose and the character goes into the tray; when the
 * room is shown again, the placeholder is found, copied back and spent. One who came through a
 * door takes the arrival point instead.
 */
#include "characters/cast_member.h"
#include "characters/placeholders.h"
#include "characters/tray/tray.h"
#include "characters/tray/tray_strip.h"
#include "core/rooms/my_global.h"
#include "engine/physics/collider.h"
#include "engine/ui/ui_image.h"
#include "interaction/chara_vessel.h"

bool CastMember::IsInTray() const {
    return Parent() && Parent()->Get<FitScroll>();
}

void CastMember::SetInTray(bool inTray) {
    canMove = !inTray;
    ignoreUI = inTray;
    SetEdgeScrolling(!inTray);
    Get<UiImage>()->SetEnabled(inTray);
    SetChildCanDrag(!inTray);
    OnTrayChanged(inTray);
}

void CastMember::MoveTo(Ref<Object> parent) {
    // Asked before the parent changes: afterwards the answer would be no, and the strip would keep
    // the character on its list.
    const bool wasInTray = IsInTray();
    KillTweens();
    object->SetParent(parent);
    SetInTray(false);
    if (wasInTray) BanShi::Instance()->FitScroll()->RemoveCharacter(this);
}

void CastMember::PutInBanShi() {
    // Keeps a character from being added to the strip twice.
    if (IsInTray()) return;
    OutVessel(true);
    KillTweens();
    const Ref<FitScroll> strip = BanShi::Instance()->FitScroll();
    object->SetParent(strip->object);
    object->SetLocalAngle(0);
    object->SetLocalScale(startScale);
    SetInTray(true);
    strip->AddCharacter(this);
}

void CastMember::TakeOutTo(Ref<Object> parent) {
    OutVessel(true);
    MoveTo(parent);
    object->SetLocalScale(1);
}

void CastMember::PutInScene(Vec3 targetPosW, Ref<Vessel> target, bool hitVessel) {
    // Comes first, since it leaves the old vessel and sets the scale to 1; place and vessel are
    // given after that.
    TakeOutTo({});
    object->SetLocalAngle(0);
    object->SetPosition(targetPosW);
    if (target) {
        target->InVessel(this);
    } else if (hitVessel) {
        HitVessel();
    }
}

void CastMember::MyDataEvent() {
    if (IsInTray()) return;
    // Directly under the tray object but not in its strip, it belongs to no room and leaves no
    // placeholder.
    if (Parent() == BanShi::Instance()->object) return PutInBanShi();
    PutBackBan();
}

void CastMember::PutBackBan() {
    // The holder is looked up through the parents, so this must happen before the move to the
    // tray.
    if (const auto holder = GetInParent<ICharaVessel_LoadScene>()) holder->BackBan(this);
    if (!IsGhost()) SetCanDrag(true);
    KillTweens();
    // One who waits out of sight is in no room.
    if (Parent()) StorePose(*CharacterPoint::LeaveFor(this));
    if (IsInMiniVessel()) SetFullSizePartsCanUse(true);

    // The target goes on counting it, and so keeps its place.
    parentVessel = nullptr;
    ChangeFace(CharacterFace::moren);
    SetBodyVesselCanUse(!IsGhost());
    // A machine that held it still (a scanner, a birth) lets go only when it is done, perhaps rooms away: from the tray
    // it comes out at once like anybody else.
    if (!IsGhost()) this_Coll2D()->SetEnabled(true);
    // Comes last, because it overwrites the parent, angle and scale that the placeholder had to
    // take down.
    PutInBanShi();
}

void CastMember::PutBackScene(Ref<CharacterPoint> point) {
    MoveTo(point->Parent());
    // The character now has the placeholder's own parent, so local values can be copied as they
    // are.
    object->SetLocalPosition(point->object->LocalPosition());
    object->SetLocalScale(point->object->LocalScale());
    object->SetLocalAngle(point->body_Rotate);
    SetThisSortingOrder(point->sortingOrder);
    parentVessel = point->parentVessel;
    if (parentVessel) wasInVessels = parentVessel->GetAll<Collider>();

    SetBodyVesselCanUse(true);
    if (IsInMiniVessel()) SetFullSizePartsCanUse(false);
    // The recorded switches go on top of the general ones above; in the other order they would be
    // lost.
    for (const auto& [part, canUse] : point->charaVesselCanUse) part->canHitVessel = canUse;
    RestorePose(*point);
    if (const auto holder = point->GetInParent<ICharaVessel_LoadScene>()) holder->BackScene(this);
    // Spent only now, as the pose and the holder are still read from it above.
    point->Spend();
}

void CastMember::OnRoomShown(SceneNameType room) {
    if (std::exchange(isThroughDoor, false)) return ComeThroughDoor(room);
    // A ghost stays where it is, and its placeholder is left unspent.
    if (IsGhost()) return;
    if (const Ref<CharacterPoint> point = CharacterPoint::Find(this, room)) PutBackScene(point);
}

void CastMember::ComeThroughDoor(SceneNameType room) {
    const Ref<CharacterThroughDoorPoint> arrival = CharacterThroughDoorPoint::ForLastRoom();
    if (!arrival) return;
    // The old place is given up, or a later showing of this room could take the character back to
    // it.
    if (const Ref<CharacterPoint> point = CharacterPoint::Find(this, room)) point->Spend();
    LogDebug("{}", arrival->Parent()->name);
    MoveTo(arrival->Parent());
    object->SetPosition(arrival->object->Position());
    object->SetLocalScale(1);
    SetThisSortingOrder(arrival->sortingOrder);
}
