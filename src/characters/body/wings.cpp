/*
 * Fastens a pair of wings to a figure's back and drops the pair that was there before. Dropped and
 * authored wings both arrive through PutInVessel and so are placed by InWing.
 */
#include "characters/body/wings.h"

REGISTER(CharaWingVessel);
REGISTER(CharaWing);

namespace {

constexpr int kWornOrder = 30;
/// Behind the wearer, so that a finger on the body picks up the character.
constexpr float kWornDepth = 0.05f;
constexpr float kPutOnSeconds = 0.2f;
constexpr float kDropAside = 0.5f, kDropRise = 0.1f;

}  // namespace

void CharaWingVessel::Reset() {
    BecomePart(_MyTitleEnum::characters_Wing, 1);
    howDoWenSetFull = SetFull::useGroundLine;
}

void CharaWingVessel::Start() {
    BodyPart::Start();
    WearAuthoredItems();
}

void CharaWingVessel::InWing(Ref<Goods> inGoods) {
    // With room for one, storing the new pair hands back the old one, which lands half a unit
    // nearer to the middle.
    if (const Ref<Goods> oldPair = PutInSth(inGoods)) DropBeside(oldPair, kDropAside, kDropRise);
    inGoods->SetThisSortingOrder(kWornOrder);
    inGoods->TurnLocalTo(0, kPutOnSeconds);
    // CharaWing::Check requires this child, which is used here without a test. A "Point" at (0.2,
    // 0.5) puts the wings at (-0.2, -0.5), so that it meets the back's origin.
    const Vec2 point = inGoods->Child("Point")->LocalPosition().xy();
    inGoods->MoveLocalTo(Vec3(-point, kWornDepth), kPutOnSeconds);
}

void CharaWing::Reset() {
    Toys::Reset();
    // The back is put ahead of the targets that Toys has set.
    hitCharaTitles.insert(hitCharaTitles.begin(), _MyTitleEnum::characters_Wing);
}

void CharaWing::Check(Problems& problems) const {
    Toys::Check(problems);
    problems.Require(bool(Child("Point")), "子物体需要有Point点");
}
