/*
 * Turns arms and legs for sitting, hanging, resting and being carried. Arms are turned by their
 * hands, legs by their own tweens, where a new turn replaces the running one. While the character
 * is carried, each step becomes a swing of the limbs, and the changes of direction are counted
 * until one too many ends the drag with a retch.
 */
#include "characters/body/hand.h"
#include "characters/character.h"
#include "core/rooms/my_global.h"
#include "engine/base/random.h"
#include "engine/tween/rotations.h"
#include "services/analytics/my_flurry.h"

namespace {

constexpr float kSitAngle = 20;
constexpr float kHangAngle = 80;
constexpr float kSitSeconds = 0.2f;
constexpr float kSwingSeconds = 0.2f;
constexpr float kRelaxSeconds = 0.5f;

// Degrees for each unit moved in a frame, sideways and up: limbs trail behind, and fly out in a fall.
constexpr Vec2 kArmSwing{-100, 200};
constexpr Vec2 kLegSwing{-80, 130};
// The arms mirror each other: the left turns between -90 and 45 degrees, the right between -45 and
// 90.
constexpr float kArmOutmost = 90, kArmInmost = 45, kLegFurthest = 80;

constexpr int kShakesBorne = 20;

/// What the analytics call the animals, in the order of `CharaNameEnum`.
constexpr std::string_view kAnimalNames[] = {"猫",   "鹿",   "狮子", "兔子", "猴子", "鸟",  "河马",
                                             "狗",   "猪",   "羊",   "豹子", "斑马", "牛",  "考拉",
                                             "熊猫", "蝙蝠", "狼",   "松鼠", "企鹅", "狐狸"};

std::string DisplayName(CharaNameEnum name) {
    const size_t index = static_cast<size_t>(name);
    // The enum's value is the index, so the table must keep the enum's order; a name beyond its
    // end is given as the enum spells it.
    return index < std::size(kAnimalNames) ? std::string(kAnimalNames[index]) : EnumName(name);
}

}  // namespace

void Character::TurnLegs(float left, float right, float seconds) {
    LLeg_Tween.Replace(RotateLocal(LLeg_Tf, left, seconds));
    RLeg_Tween.Replace(RotateLocal(RLeg_Tf, right, seconds));
}

void Character::TurnArms(float left, float right, float seconds) {
    lArm_Hand->TurnArm(left, seconds);
    rArm_Hand->TurnArm(right, seconds);
}

void Character::SitDown() {
    // The legs spread, the left to -20 degrees and the right to 20.
    TurnLegs(-kSitAngle, kSitAngle, kSitSeconds);
}

void Character::ResetLimbsRotate() {
    ResetArmRotate();
    TurnLegs(0, 0, kRelaxSeconds);
}

void Character::ResetArmRotate() {
    for (const Ref<CharaHandVessel>& hand : {lArm_Hand, rArm_Hand}) {
        // Every arm stops turning, but only a loose one is then lowered; one that holds or hangs
        // stays at the angle it has reached.
        ArmTween(hand).Kill();
        if (hand->IsLoose()) hand->TurnArm(0, kRelaxSeconds);
    }
}

void Character::Hang(bool byRightArm, float seconds) {
    const Ref<CharaHandVessel> hand = byRightArm ? rArm_Hand : lArm_Hand;
    // Marks the arm as not loose, so that neither a reset nor the swing of a drag turns it.
    hand->isHang = true;
    hand->TurnArm(byRightArm ? kHangAngle : -kHangAngle, seconds);
}

void Character::StopHanging() {
    // Clears only the marks; the arms come down at the next ResetArmRotate.
    lArm_Hand->isHang = rArm_Hand->isHang = false;
}

void Character::MouseDown() {
    RemoveChuChanYi.RaiseOnce();
    CastMember::MouseDown();
    // The press alone does not take a character out of the tray, so this still holds after the
    // base call.
    if (IsInTray()) MyFlurry::LogEvent(DisplayName(NameEnum()) + "_板式人物点击");
}

void Character::OnCarried(Vec2 step) {
    // A step of (0.1, -0.2) gives arm (-10, -40) and leg (-8, -26): the left arm goes to -50 and
    // the right to 30, the left leg to -34 and the right to 18.
    const Vec2 arm = step * kArmSwing, leg = step * kLegSwing;
    if (lArm_Hand->IsLoose()) lArm_Hand->TurnArm(Clamp(arm.x + arm.y, -kArmOutmost, kArmInmost), kSwingSeconds);
    if (rArm_Hand->IsLoose()) rArm_Hand->TurnArm(Clamp(arm.x - arm.y, -kArmInmost, kArmOutmost), kSwingSeconds);
    TurnLegs(Clamp(leg.x + leg.y, -kLegFurthest, kLegFurthest), Clamp(leg.x - leg.y, -kLegFurthest, kLegFurthest),
             kSwingSeconds);
    CountShake(step.x);
}

void Character::CountShake(float stepX) {
    // Steps that go on in the same direction are passed over: left, left, right makes two changes.
    if (isLeftYao != (stepX < 0)) return;
    isLeftYao = !isLeftYao;
    // Twenty changes are borne, and the 21st makes it drop and retch.
    if (++YaoCount <= kShakesBorne) return;
    DropDown_Force();
    Retch(Random::Coin() ? CharacterFace::outu2 : CharacterFace::outu, object);
}

void Character::MouseUp() {
    // Each drag counts its shakes from zero.
    YaoCount = 0;
    CastMember::MouseUp();
}

/// One who turns into a ghost on the finger must not end up in a treatment seat.
void Character::ToHitAllVessel() {
    if (IsGhost()) return DropInGroundLine(MyGlobal::Instance()->Fit_InScene(this, object->Position()));
    HitVessel();
}
