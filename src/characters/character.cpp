/*
 * Sets up an ordinary character and keeps its state and pose. Awake finds limbs, face, clothes and
 * need, mostly through the child names that Check demands. The state lives in the record under the
 * character's name, and one without an entry counts as `normal`. The hooks at the end are called
 * by the base class when the character enters or leaves the tray, or its room is left or shown
 * again.
 */
#include "characters/character.h"

#include "characters/body/hand.h"
#include "characters/dressing/clothes_slot.h"
#include "characters/placeholders.h"
#include "core/game_object_pool.h"
#include "core/record/save_read_info.h"
#include "core/rooms/my_global.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "engine/tween/tween_slot.h"

REGISTER(Character);

namespace {

/// The clothes table measures capes for a stand, whose cape hangs from a parent this far above the feet.
constexpr float kCapeLift = 1;

}  // namespace

void Character::Check(Problems& problems) const {
    CastMember::Check(problems);
    problems.Require(ParseEnum<CharaNameEnum>(Name()).has_value(), "a character must bear a name from CharaNameEnum");
    problems.RequireComponent<SetClothes>();
    problems.RequireChildren({"Head/SpineHead", "LArm", "RArm", "LLeg", "RLeg", "Sit_Banshi", "CharaNeed"});
}

void Character::Awake() {
    CastMember::Awake();
    lArm_Hand = Child("LArm")->Get<CharaHandVessel>();
    rArm_Hand = Child("RArm")->Get<CharaHandVessel>();
    LLeg_Tf = Child("LLeg");
    RLeg_Tf = Child("RLeg");
    face_spine = Child("Head/SpineHead")->Get<Rig>();
    banshiChair = Child("Sit_Banshi");
    curCharaNeed = Child("CharaNeed")->Get<IPatientNeed>();

    setClothes = Get<SetClothes>();
    setClothes->undressClothes.Add(setClothes, &SetClothes::ClearPieces);
    // Runs at each change of clothes, so the pieces are drawn anew and the effect is spawned as a
    // child that moves along.
    setClothes->changeClothes.Add(this, [this] {
        setClothes->ShowPieces(kCapeLift);
        Spawn(MyGlobal::ChangeClothes_Effect(), object->Position(), object);
    });
}

void Character::Start() {
    // Out of step, or the whole tray would blink as one.
    face_spine->Loop(EnumName(CharacterFace::moren)).From(Random::Real(0, 1));
    CastMember::Start();
    // Clothes worn from the start raise no change event, so they are shown here, without the
    // effect.
    if (setClothes->IsDressed()) setClothes->ShowPieces(kCapeLift);
}

CharaNameEnum Character::NameEnum() const {
    // Relies on the name that Check requires: value() has no fallback for one outside the enum.
    return ParseEnum<CharaNameEnum>(Name()).value();
}

CharaState Character::State() const {
    const auto& states = Record().AllCharaState;
    return states.contains(NameEnum()) ? states.at(NameEnum()) : CharaState::normal;
}

void Character::SetState(CharaState state) const {
    Record().AllCharaState[NameEnum()] = state;
    SaveRecord();
}

void Character::ChangeToSketch(bool ifBlack) {
    isJianYing = ifBlack;
    for (const Ref<Object>& part : {Child("Head"), lArm_Hand->HandStuffParent(), rArm_Hand->HandStuffParent()}) {
        // Hidden pictures are tinted too, so that one shown later matches the rest.
        for (const Ref<Renderer>& picture : part->GetAllInChildren<Renderer>(Hidden::Include)) {
            // Only the colour changes: a picture with alpha 0.5 stays at 0.5, in black as in
            // white.
            picture->color = (ifBlack ? Color::Black() : Color::White()).WithAlpha(picture->color.a);
        }
    }
}

void Character::OnTrayChanged(bool inTray) {
    banshiChair->SetActive(inTray);
    if (!inTray) return;
    if (isJianYing) ChangeToSketch(false);
    // A seat may have hidden a leg. A ghost's legs stay hidden with the rest of its body until it
    // revives.
    if (!IsGhost()) {
        LLeg_Tf->SetActive(true);
        RLeg_Tf->SetActive(true);
    }
    // Must precede the reset, which lowers only loose arms and would leave a hanging one raised.
    StopHanging();
    ResetLimbsRotate();
}

void Character::StorePose(CharacterPoint& point) {
    // Taken while the pose is still whole: PutBackBan afterwards asks for `moren`, and entering
    // the tray relaxes the limbs.
    point.face = GetNowFace();
    point.LArm_Rotate = lArm_Hand->object->LocalAngle();
    point.RArm_Rotate = rArm_Hand->object->LocalAngle();
    point.LLeg_Rotate = LLeg_Tf->LocalAngle();
    point.RLeg_Rotate = RLeg_Tf->LocalAngle();
}

void Character::RestorePose(const CharacterPoint& point) {
    using enum CharacterFace;
    // Nothing would end a passing face, the make-up needs its tool, and it may have been cured in another room.
    const bool hasPassed = Contains(std::vector{kaixin, chi, huazhuang, outu, outu2, wuzui}, point.face) ||
                           (point.face == bukaixin && State() != CharaState::sick);
    // One who left while eating (`chi`) comes back with `moren`; `bukaixin` is kept only while the
    // state is still `sick`.
    ChangeFace(hasPassed ? moren : point.face);

    // A turn still running would pull the limbs away from the angles set below.
    for (const TweenSlot* turn : {&lArm_Tween, &rArm_Tween, &LLeg_Tween, &RLeg_Tween}) turn->Kill();
    lArm_Hand->object->SetLocalAngle(point.LArm_Rotate);
    rArm_Hand->object->SetLocalAngle(point.RArm_Rotate);
    LLeg_Tf->SetLocalAngle(point.LLeg_Rotate);
    RLeg_Tf->SetLocalAngle(point.RLeg_Rotate);
}

void Character::MyDataEvent() {
    CastMember::MyDataEvent();
    // Done even when the base call returned at once because the character was in the tray.
    if (JiaYa) JiaYa->Get<Collider>()->SetEnabled(true);
}
