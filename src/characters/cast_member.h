#pragma once

#include "core/enums.h"
#include "core/sound/sound.h"
#include "interaction/character_roles.h"
#include "interaction/goods.h"

class CharacterPoint;

/// What every kind of character shares: it lives in the tray, is pulled out into a room, carries body-part targets,
/// and keeps its place in a room that is left.
class CastMember : public Goods, public IHaveMultVessel, public ICharaVesselPar, public IChara {
public:
    /// Picks the voice.
    bool isBoy = false;
    /// While false, every request for a face is dropped.
    bool canChangeFace = true;
    /// It has walked through a door, and comes out in the next room.
    bool isThroughDoor = false;
    /// In a miniature play area or seat, and so half its size.
    bool isInMiniPlay = false;
    std::vector<Ref<CharaVessel>> charaVessels;

    void Describe(Fields& fields) override;
    void Reset() override;
    void Check(Problems& problems) const override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    const CharaVesselsByTitle& ChildCharaVesselDic() override;
    Ref<Object> This_Tran() const override { return object; }
    void SitDown() override {}
    void ResetLimbsRotate() override {}
    void SetAsleep(bool asleep) override;
    virtual bool IsGhost() const { return false; }
    /// Whether its hands, head, mouth and back take items.
    void SetBodyVesselCanUse(bool canUse) const;
    /// Whether what it holds and wears can be taken off it.
    void SetChildCanDrag(bool canDrag) const;
    void KillThisTween() { KillTweens(); }

    // Faces.

    /// Returns the length of the face's clip, or 0 when nothing is shown.
    virtual float ChangeFace(CharacterFace /*face*/, bool /*loop*/ = true) { return 0; }
    virtual CharacterFace GetNowFace() const { return CharacterFace::moren; }
    void SetFaceCanChanged(bool canChange) { canChangeFace = canChange; }
    /// Shows a face and calls back after `duration` (if negative, a few seconds), unless another face is asked for
    /// first. It is for the callback to change the face back.
    void ChangeFaceAMinites(CharacterFace face, float duration, CallBack<> endOfChange);
    /// The same for one play of the face.
    void ChangeFaceAMinites(CharacterFace face, CallBack<> endOfChange);
    static void BoyLaugh();
    static void GirlLaugh();

    // Under a finger (cast_member_drag.cpp).

    bool IsHitUI(Vec2 pixel) override;
    /// In the tray, only where the list's window shows it: beyond its ends a seat is cut off.
    bool CanTouchAt(Vec2 world) override;
    void MouseDown() override;
    void OnTouchDrag() override;
    void MouseUp() override;
    /// A character is never offered to another's hands.
    void ToHitAllVessel() override { HitVessel(); }
    void DropInGroundLine(Vec2 rayOrigin) override;
    /// Lets it go although the finger is still down.
    void DropDown_Force();
    void DecInMiniPlay();

    // Between the tray and the rooms (cast_member_rooms.cpp).

    bool IsInTray() const;
    /// Brings it into the shown room: into `target` if there is one, or else dropped at the point if `hitVessel`.
    void PutInScene(Vec3 targetPosW, Ref<Vessel> target, bool hitVessel) override;
    /// Takes it out of the tray, or out of what holds it, to stand under `parent` at full size, where it is put.
    void TakeOutTo(Ref<Object> parent);
    void PutInBanShi() override;
    /// Leaves a placeholder where it is and goes into the tray; and takes that place again.
    void PutBackBan();
    void PutBackScene(Ref<CharacterPoint> point);

protected:
    /// Laughs aloud. False while the game is starting up, when the laugh is swallowed.
    bool Laugh() const;
    /// How long the face before it may go on when a character comes to rest.
    static float RestDelay();

    /// One frame of being carried, with how far it has moved since the last.
    virtual void OnCarried(Vec2 /*step*/) {}
    /// It has entered or left the tray.
    virtual void OnTrayChanged(bool /*inTray*/) {}
    virtual void StorePose(CharacterPoint& /*point*/) {}
    virtual void RestorePose(const CharacterPoint& /*point*/) {}
    /// The shown room is being left.
    virtual void MyDataEvent();

    RoutineHandle changeFace_Coro;

private:
    void PullOutOfTray();
    void Lift();
    void CallName();
    void SetInTray(bool inTray);
    /// Gives it a parent in a room, and the state that goes with it.
    void MoveTo(Ref<Object> parent);
    void OnRoomShown(SceneNameType room);
    void ComeThroughDoor(SceneNameType room);
    void OnEntered();
    bool IsInMiniVessel() const;
    void SetFullSizePartsCanUse(bool canUse);

    CharaVesselsByTitle _childCharaVesselDic;
    SoundHandle nameSourceItem;
    Vec2 last_V3;
};
