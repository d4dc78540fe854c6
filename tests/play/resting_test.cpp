/*
 * Puts characters and toys on furniture and play props, then checks who holds them, where they
 * stand and which face, sound or drawing order results. The tests of the first fixture place their
 * props at chosen spots and mostly bring in one cat, whose `parentVessel` tells what it sits, lies
 * or hangs on. The last two run on the plain play test and cover how a patient named in the shared
 * `needCharaName` is fetched to the place of its treatment.
 */
#include "characters/body/hand.h"
#include "characters/character.h"
#include "core/camera/scene_property.h"
#include "core/my_const.h"
#include "core/sound/sounds/handling.h"
#include "core/sound/sounds/shared.h"
#include "engine/graphics/camera.h"
#include "interaction/food/cup.h"
#include "interaction/room_root.h"
#include "interaction/vessels/seats.h"
#include "play/bare_room.h"

namespace {

/// A character on the furniture and the play props.
class Resting : public BareRoomTest {
protected:
    // Returns after the drop has settled, so face and vessel can be read at once; a slower effect,
    // such as the ride down the slide, needs a further wait.
    Ref<Character> BringCat(const Target& to) {
        Bring("Mao", to);
        Wait(1.2f);
        return Find<Character>("Mao");
    }
};

TEST_F(Resting, ASleeperSnoresUnderTheQuiltOnAnyFloorAndWakesWhenLifted) {
    Enter("School", 3);
    // Placed from the camera's position, since an upper floor need not lie around the origin.
    const auto bed = Place<Bed_Vessel>("common/bed", MainCameraObject()->XY() + Vec2(-5, -3.4f));
    const auto cat = BringCat(bed);
    EXPECT_EQ(cat->GetNowFace(), CharacterFace::shui);
    EXPECT_TRUE(bed->Child("Z_Particle")->IsShown());
    EXPECT_TRUE(Heard(Sound::randomDaHuLu1) || Heard(Sound::randomDaHuLu2));
    // The cat is drawn between the two: over the bed, under its quilt.
    EXPECT_GT(cat->ThisSortingOrder(), bed->Get<SpriteRenderer>()->order);
    EXPECT_LT(cat->ThisSortingOrder(), bed->quilt->Get<SpriteRenderer>()->order);

    const Vec2 bedpost = bed->object->XY() + Vec2(2.2f, 0.8f);
    Tap(bedpost);
    // The first tap opens the quilt. If this one counted too, the scale below would no longer be
    // the open one.
    Tap(bedpost);
    Wait(0.6f);
    EXPECT_EQ(bed->quilt->LocalScale().xy(), bed->openScale) << "a second tap comes too soon to count";

    Down(cat);
    // The finger stays down from here on: the snoring stops with the lift, while the face may take
    // up to 6 s to change.
    MoveBy({0, 1});
    EXPECT_FALSE(bed->Child("Z_Particle")->IsShown());
    WaitUntil([&] { return cat->GetNowFace() == CharacterFace::moren; }, 6);
}

TEST_F(Resting, ACharacterHangsOnTheRopeByTheNearerArmButAVisitorWithoutArmsFalls) {
    const auto rope = Place<Vessel>("playground/rope", {0, 5.2f});
    // The rope hangs at x 0. From 0.6 the arm towards it is `lArm_Hand`, and from -0.6 it is
    // `rArm_Hand`.
    const auto cat = BringCat(Vec2(0.6f, 0));
    EXPECT_EQ(cat->parentVessel, rope);
    EXPECT_TRUE(cat->lArm_Hand->isHang);

    DropAt(cat, {-0.6f, 0});
    EXPECT_TRUE(cat->rArm_Hand->isHang);
    EXPECT_FALSE(cat->lArm_Hand->isHang);

    const auto visitor = Place<Goods>("common/toy", {5, -4});
    // The title lets a plain toy count as a character, so that the rope has to refuse it for its
    // missing arms.
    visitor->hitTitles.push_back(_MyTitleEnum::justCharacter);
    EXPECT_FALSE(rope->CanInVessel(visitor));
}

TEST_F(Resting, ACharacterGoesDownTheSlideAndSoaksInThePool) {
    const auto slide = Place<Vessel>("playground/slide", {-4, -2.9f});
    const auto cat = BringCat(slide->Child("Top"));
    Wait(1);
    EXPECT_TRUE(Heard(Sound::huaTi));
    EXPECT_EQ(cat->object->XY(), slide->LandingPoints().back());

    Spawn("yard/pool", {4.5f, -3.7f});
    DropAt(cat, {4.5f, 1});
    Wait(1);
    EXPECT_EQ(cat->GetNowFace(), CharacterFace::shui);
    // Stops the test when the cat is not soaking, as the next line reads through the pointer.
    ASSERT_TRUE(cat->mpb);
    // The level is a height in the room, so the cat's own height is taken off: it lies 0.8 above
    // the cat wherever it soaks.
    EXPECT_NEAR(cat->mpb->level - cat->object->XY().y, 0.8, 0.01);
}

TEST_F(Resting, AToyLiesOnTheBedButPushesNobodyOffASeat) {
    const auto bed = Place<Bed_Vessel>("common/bed", {-4, -2.8f});
    const auto seat = Place<Chair>("common/seat", {3, -2.8f});
    const auto cat = BringCat(seat);
    const auto toy = Place<Goods>("common/toy", {0, -4});
    toy->hitCharaTitles.clear();

    Drag(toy, seat);
    Wait(1);
    EXPECT_EQ(cat->parentVessel, seat);

    Drag(cat, bed);
    Wait(1);
    Drag(toy, bed);
    Wait(1);
    EXPECT_EQ(cat->parentVessel, bed);
    EXPECT_TRUE(toy->object->IsUnder(bed->object));
    // Although it shares the bed with the cat, the toy must still take the finger.
    Down(toy);
    EXPECT_TRUE(toy->touchOn);
}

TEST_F(Resting, OnePushedOffABedOrASeatByTheNextStandsBesideItInSight) {
    for (const auto& [place, at] : {std::pair{"common/bed", Vec2(-5, -2.8f)}, {"common/seat", Vec2(4, -2.8f)}}) {
        const auto target = Place<Vessel>(place, at);
        // Each one drives out the one before: Lu takes Mao's place, then Tuzi takes that of Lu.
        for (const char* who : {"Mao", "Lu", "Tuzi"}) {
            Bring(who, target);
            Wait(1.2f);
        }
        ASSERT_EQ(Find<Character>("Tuzi")->parentVessel, target) << place;
        const Rect area = target->Get<Collider>()->Bounds();
        for (const char* pushed : {"Mao", "Lu"}) {
            const auto chara = Find<Character>(pushed);
            EXPECT_FALSE(chara->parentVessel) << place;
            EXPECT_TRUE(IsInView(chara->object)) << pushed;
            const float x = chara->object->XY().x;
            EXPECT_TRUE(x < area.min.x || x > area.max.x) << pushed << " stands behind the " << place;
        }
        // Both may stand on the same side of the furniture, as long as they are more than 1 apart.
        EXPECT_GT(std::abs(Find("Mao")->XY().x - Find("Lu")->XY().x), 1) << "one stands on the other";
    }
}

TEST_F(Resting, AChilliMakesTheEaterSteam) {
    Enter("DarkMagic");
    Reveal("Counter/Chilli");
    BringCat(Find("Counter/Chilli")->XY() - Vec2(0, 3.5f));
    Give("Counter/Chilli", "Mao/Mouth");
    WaitFor("Mao/Head/HotHead", 1);
    // The steam ends by itself: nothing is touched or given in the meantime.
    WaitUntil([&] { return !IsShown("HotHead"); }, 5);
}

TEST_F(Resting, AFingerOnAHandOrAMouthIsNearEnough) {
    const auto cat = BringCat(Vec2(0, -2));
    const auto toy = Place<Goods>("common/toy", {-4, -4});
    Down(toy);
    Move(cat->lArm_Hand->HitPointTf()->XY() - Vec2(0.2f, 0));
    Wait(0.3f);
    // Read while the toy is still held, before the finger lifts. DeltaAngle() folds the turn, so
    // 345 degrees counts as -15.
    EXPECT_NEAR(DeltaAngle(0, cat->lArm_Hand->object->LocalAngle()), -15, 0.1) << "the arm reaches out";
    Up();
    EXPECT_EQ(toy->parentVessel, cat->lArm_Hand);

    const Vec2 mouth = Find<CharaVessel>("Mao/Mouth")->HitPointTf()->XY();
    const auto cup = Place<Cup>("common/cup", {4, -4});
    cup->ChangeCupState("water");
    Down(cup);
    Move(mouth + Vec2(3, 0));
    Move(mouth);
    // Emptied while still held: the drink goes at the mouth, without the finger being lifted.
    EXPECT_TRUE(cup->isEmpty);
    // Carried away before it is let go, so that the cup is not dropped at the mouth, where the
    // food goes next.
    Move(Vec2(6, -4));
    Up();

    Drag(Place<Goods>("common/food", {4, -4}), mouth);
    Wait(0.1f);
    EXPECT_TRUE(Heard(Sound::eatFood1) || Heard(Sound::eatFood2));
}

using Summoning = PlayTest;

TEST_F(Summoning, ArrivingForANeedPansToTheTreatmentPlaceAndBringsThePatient) {
    Enter("MiniWorld");
    // Set before the room is entered, since it is the arrival that looks for the name.
    MyConst::Get().needCharaName = "Mao";
    Enter("MagicStation");
    // The patient lands in the dentist's chair, which opens its game.
    WaitFor("Yc_Game", 3);
    Tap("Layer/Interface/Back");
    Wait(1);
    // The camera's centre stops half a view short of the room's right edge. With an edge at 20 and
    // a view 16 wide that is 12, and the smaller of 12 and 16.9 is expected.
    const float furthest = MyGlobal::Instance()->rightDownRange->XY().x - Camera::Main()->View().Width() / 2;
    EXPECT_NEAR(MainCameraObject()->XY().x, std::min(16.9f, furthest), 0.01);
    EXPECT_FALSE(Find<Character>("Mao")->IsInTray());
    // Used up by the arrival, so the next room does not fetch the patient again.
    EXPECT_TRUE(MyConst::Get().needCharaName.empty());
}

TEST_F(Summoning, APillNeedBringsThePatientToTheShownFloor) {
    Enter("School", 2);
    MyConst::Get().needCharaName = "Mao";
    // The floor is already on show and no arrival follows the name, so the move is asked for
    // directly.
    ScenePlayItem::Instance()->MoveCam(true);
    Wait(4);
    EXPECT_FALSE(Find<Character>("Mao")->IsInTray());
    EXPECT_TRUE(Camera::Main()->View().Contains(Find("Mao")->XY()));
}

}  // namespace
