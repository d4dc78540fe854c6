#pragma once

#include "characters/cast_member.h"
#include "characters/patient_need.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"

class CharaHandVessel;
class Rig;
class SetClothes;

/// An ordinary patient, made of a body, four limbs and an animated face. It can be dressed, shaken dizzy, fall ill and
/// turn into a ghost.
class Character : public CastMember, public IJointedChara {
public:
    /// Each is raised once and then forgotten: it is picked up; it turns into a ghost.
    Event<> RemoveChuChanYi, ChangeYouLingCall;

    Ref<CharaHandVessel> lArm_Hand, rArm_Hand;
    Ref<Object> LLeg_Tf, RLeg_Tf;
    TweenSlot lArm_Tween, rArm_Tween, LLeg_Tween, RLeg_Tween;
    Ref<Rig> face_spine;
    Ref<SetClothes> setClothes;
    Ref<IPatientNeed> curCharaNeed;
    /// The mouth piece that it wears in place of its own mouth.
    Ref<Object> JiaYa;
    /// Its head and what it holds are drawn black.
    bool isJianYing = false;
    /// False for a while after a revival.
    bool CanSick = true;

    void Check(Problems& problems) const override;
    void Awake() override;
    void Start() override;

    /// Its key in the record.
    CharaNameEnum NameEnum() const;
    CharaState State() const;
    /// Saves the record.
    void SetState(CharaState state) const;
    void ChangeToSketch(bool ifBlack);

    // Limbs and the drag (character_limbs.cpp).

    void SitDown() override;
    void ResetLimbsRotate() override;
    /// Lowers each arm that neither holds nor hangs.
    void ResetArmRotate();
    /// Turns the arms, or the legs, to these local angles, each in its own limb tween.
    void TurnArms(float left, float right, float seconds);
    void TurnLegs(float left, float right, float seconds);
    void Hang(bool byRightArm, float seconds) override;
    void StopHanging() override;
    /// The running turn of one of its arms.
    TweenSlot& ArmTween(Ref<CharaHandVessel> hand) { return hand == lArm_Hand ? lArm_Tween : rArm_Tween; }
    void MouseDown() override;
    void MouseUp() override;
    void ToHitAllVessel() override;

    // Faces (character_faces.cpp).

    /// `moren` does not cut in: it follows the face that is playing.
    float ChangeFace(CharacterFace face, bool loop = true) override;
    /// Without a sound, and whatever it wears.
    float ChangeFaceAtOnce(CharacterFace face, bool loop = true);
    CharacterFace GetNowFace() const override;
    /// Asleep or being made up: it does not eat, and nothing makes it smile.
    bool IsAbsorbed() const;
    /// A short laugh of thanks.
    void Smile();
    /// Pulls a queasy face, and a moment later leaves a puddle below `from`.
    void Retch(CharacterFace face, Ref<Object> from);
    static void BoyYue();
    static void GirlYue();

    // Ghosts (character_ghost.cpp).

    bool IsGhost() const override { return State() == CharaState::sleep; }
    bool IfCanSick() const { return CanSick; }
    /// Does nothing for a ghost.
    void PutInScene(Vec3 targetPosW, Ref<Vessel> target, bool hitVessel) override;
    /// For one who was a ghost already when the game was launched.
    void InitIsYouLing();
    /// The record must say `sleep` by now.
    void ChangeYouLing();
    /// Revives a ghost.
    void ChangeFuHuo();

protected:
    void OnCarried(Vec2 step) override;
    void OnTrayChanged(bool inTray) override;
    void StorePose(CharacterPoint& point) override;
    void RestorePose(const CharacterPoint& point) override;
    void MyDataEvent() override;

private:
    void CountShake(float stepX);

    void ShowMouthPiece();
    void InterruptMouthPiece(CharacterFace face);

    void HideBody();
    void AfterSleep();

    Ref<Object> banshiChair;
    /// The pending return to the mouth piece.
    RoutineHandle tempCor;
    /// The changes of direction in this drag, and whether the next must be to the left.
    int YaoCount = 0;
    bool isLeftYao = true;
    std::vector<Ref<Object>> hiddenAsGhost_;
};
