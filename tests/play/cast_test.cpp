/*
 * Takes the cast through the tray, the rooms and their seats, and through illness, ghosthood and
 * revival, checking where each figure ends up and what it still holds. The fixture starts in the
 * GengYiShi room; its helpers drop a character, leave for the map and come back, or try whether
 * something can still be dragged. Many tests look at both sides of a seat: the guest's
 * parentVessel and the seat's itemCount have to agree after every move. Changes made straight in
 * the record are followed by a room change or a restart, which brings them into play.
 */
#include "characters/body/hand.h"
#include "characters/body/head.h"
#include "characters/body/mouth.h"
#include "characters/body/wings.h"
#include "characters/character.h"
#include "characters/dressing/clothes_slot.h"
#include "characters/special_character.h"
#include "characters/tray/tray.h"
#include "core/camera/scene_property.h"
#include "core/cast_names.h"
#include "core/my_const.h"
#include "core/record/save_read_info.h"
#include "core/room_slots.h"
#include "core/rooms/my_global.h"
#include "core/sound/sounds/characters.h"
#include "core/sound/sounds/voices.h"
#include "engine/content/resources.h"
#include "engine/graphics/sorting_group.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "hospital/care/need_bubble.h"
#include "interaction/edge_scrolling.h"
#include "minigames/host.h"
#include "play/play_test.h"
#include "services/analytics/my_flurry.h"

namespace {

using enum CharacterFace;

class Cast : public PlayTest {
protected:
    // Tests that launch or restart the game have to enter the room again themselves.
    Cast() { Enter("GengYiShi"); }

    /// Brings a character, and waits until it has landed.
    Ref<Character> Place(const std::string& name, const Target& to) {
        Bring(name, to);
        // Covers the fall and the settling into a seat, so callers can check parentVessel or the
        // pose at once.
        Wait(1.5f);
        return Find<Character>(name);
    }

    // Counts from the camera, so it is in view wherever the room is scrolled to. Two calls with a
    // scroll between them give different spots.
    Vec2 OpenFloor() const { return {MainCameraObject()->XY().x + 1, -3.6f}; }

    void OpenTray() {
        Tap("Open_Btn");
        Wait(1);
    }

    void VisitTheMap() {
        // Read before leaving, because Room() no longer names this room once the map is open.
        const std::string room = Room();
        Enter("SelectRoom");
        Enter(room);
    }

    // Makes a ghost at once, without an illness having to run its course. The state is set first
    // and the figure changed after it.
    void TurnIntoGhost(Ref<Character> patient) {
        patient->SetState(CharaState::sleep);
        patient->ChangeYouLing();
    }

    // The finger travels about 3.6 units, and more than 2 of them must be followed, which allows
    // for some lag but not for a mere nudge. touchOn is read before the release, while the goods
    // are still held. The goods end up somewhere else, so poses and seats have to be checked
    // before this is called.
    bool FollowsAFinger(Ref<Goods> goods) {
        const Vec2 before = goods->object->XY();
        Down(goods);
        MoveBy({3, 2});
        const bool followed = goods->touchOn && Distance(goods->object->XY(), before) > 2;
        Up();
        Wait(1.5f);
        return followed;
    }

    // Compares neighbours in sibling order once the row has had time to close up. A gap left by
    // someone who went out would measure 5.6 instead of 2.8.
    void ExpectTrayEvenlySpaced() {
        Wait(0.5f);
        const std::vector<Ref<Object>> row = BanShi::Instance()->CharaParentTrans->Children();
        for (int i = 1; i < Count(row); ++i) {
            EXPECT_NEAR(row[i]->LocalPosition().x - row[i - 1]->LocalPosition().x, 2.8f, 0.01f) << row[i]->name;
        }
    }
};

TEST_F(Cast, EveryoneHasTheBodyPartsThatTheRoomsReachForByName) {
    // What every figure has, and what only the ordinary cast has, who wear outfits and fall ill.
    const std::vector<std::string> everyone = {"Head/HitTouPoint",  "Head/GlassesPos",      "Mouth",
                                               "Body/HitBodyPoint", "LArm/HitArmPoint",     "LArm/HandStuffParent",
                                               "RArm/HitArmPoint",  "RArm/HandStuffParent", "Wing",
                                               "Sit_Banshi"};
    const std::vector<std::string> ordinary = {
        "Head/SpineHead",     "Body/CBody", "LArm/CLArm", "LArm/arm_l",
        "LArm/1tu_1",         "RArm/CRArm", "RArm/arm_r", "RArm/1tu_3",
        "LLeg/CLLeg",         "LLeg/leg_l", "LLeg/1tu_4", "RLeg/CRLeg",
        "RLeg/leg_r",         "RLeg/1tu_5", "Cape",       "CharaNeed/Show/rotate",
        "CharaNeed/Show/Need"};
    int count = 0;
    for (const CharaNameEnum name : EnumValues<CharaNameEnum>()) {
        const Ref<Object> figure = Scene::Find(EnumName(name));
        // Names without a figure in the scene are passed over, so it is the count at the end that
        // notices a missing one.
        if (!figure || !figure->Get<CastMember>()) continue;
        SCOPED_TRACE(figure->name);
        ++count;
        // Only the ordinary cast has the Character component; the specials are CastMembers without
        // it and skip the checks for outfits and illness.
        const bool isOrdinary = bool(figure->Get<Character>());
        EXPECT_TRUE(figure->Get<RectTransform>() && figure->Get<UiImage>() && figure->Get<Collider>() &&
                    figure->Get<SortingGroup>() && figure->Get<DragMoveCam>());
        EXPECT_TRUE(!isOrdinary || figure->Get<SetClothes>());
        for (const std::string& path : everyone) EXPECT_TRUE(figure->Child(path)) << path;
        for (const std::string& path : isOrdinary ? ordinary : std::vector<std::string>()) {
            EXPECT_TRUE(figure->Child(path)) << path;
        }
        EXPECT_TRUE(figure->Child("Head")->Get<CharaTouVessel>());
        EXPECT_TRUE(figure->Child("Mouth")->Get<CharaMouthVessel>() && figure->Child("Mouth")->Get<CantEatTitle>());
        EXPECT_TRUE(figure->Child("Body")->Get<CharaBodyVessel>());
        EXPECT_TRUE(figure->Child("LArm")->Get<CharaHandVessel>() && figure->Child("RArm")->Get<CharaHandVessel>());
        EXPECT_TRUE(figure->Child("Wing")->Get<CharaWingVessel>());
        if (!isOrdinary) continue;
        EXPECT_TRUE(figure->Child("Head/SpineHead")->Get<Rig>());
        const Ref<Object> need = figure->Child("CharaNeed");
        // These two are reached by index, so the order of the children under CharaNeed matters as
        // well as their names.
        EXPECT_EQ(need->Child(0)->name, "Show");
        EXPECT_TRUE(need->Child(1)->Get<PatientButton>());
        // An arm turns about the shoulder, which is the top of the sleeve.
        const Rect sleeve = figure->Find("CLArm")->Get<SpriteRenderer>()->Bounds();
        EXPECT_NEAR(figure->Child("LArm")->XY().y, sleeve.max.y, 0.3f);
    }
    // Twenty animals, ten people and five specials.
    EXPECT_EQ(count, 35);
}

TEST_F(Cast, TheTrayScrollsUnderASidewaysFingerAndGivesUpACharacterToARisingOne) {
    OpenTray();
    const Ref<Character> lion = Find<Character>("Shizi");
    const float cameraX = MainCameraObject()->XY().x, lionX = lion->object->XY().x;
    Down(lion);
    // Mostly sideways, so the 0.9 of rise does not take the lion out. The row moves by the same 3
    // units as the finger, while the room's camera stays where it was.
    MoveBy({-3, 0.9f});
    Wait(0.3f);
    Up();
    EXPECT_TRUE(lion->IsInTray());
    EXPECT_NEAR(lion->object->XY().x, lionX - 3, 0.3f);
    EXPECT_EQ(MainCameraObject()->XY().x, cameraX);
    EXPECT_FALSE(Heard(Sound::shizi));

    Down(lion);
    // Straight up, 1.2 is enough to leave the tray, and only now does the lion's voice sound.
    MoveBy({0, 1.2f});
    EXPECT_FALSE(lion->IsInTray());
    EXPECT_TRUE(Heard(Sound::shizi));
    ExpectTrayEvenlySpaced();

    // Let go just to the right of Zhu, the lion takes the very next place in the row, not its old
    // one.
    Move(Find("Zhu")->XY() + Vec2(0.8f, 0.5f));
    Up();
    EXPECT_EQ(lion->object->SiblingIndex(), Find("Zhu")->SiblingIndex() + 1);
    // Once back in the row it must also be off the list of those outside the tray.
    EXPECT_FALSE(Contains(BanShi::Instance()->outBanshiChara, lion));
    ExpectTrayEvenlySpaced();
}

TEST_F(Cast, AHandPointsAtTheTraysButtonUntilItIsFirstOpened) {
    EXPECT_TRUE(IsShown("Open_Btn/HintHand"));
    OpenTray();
    EXPECT_FALSE(IsShown("Open_Btn/HintHand"));
    VisitTheMap();
    EXPECT_FALSE(IsShown("Open_Btn/HintHand"));
}

TEST_F(Cast, WhatIsGivenToOneInTheTrayStaysWithItUntilItLeaves) {
    OpenTray();
    const Ref<Character> cat = Find<Character>("Mao");
    const Ref<Goods> toy = Find<Goods>("Teddy");
    Drag(toy, "Mao/LArm/HitArmPoint");
    Wait(1);
    ASSERT_EQ(toy->parentVessel, cat->lArm_Hand);
    // A toy held by someone in the tray cannot be taken away, and the short drag that follows is
    // too small a rise to pull the cat out by it.
    EXPECT_FALSE(toy->CanTouch());
    Down(toy->Bounds().Center());
    MoveBy({0.5f, 0.5f});
    Up();
    Wait(1);
    EXPECT_EQ(toy->parentVessel, cat->lArm_Hand);
    EXPECT_TRUE(cat->IsInTray());

    Bring("Mao", OpenFloor());
    Wait(1.5f);
    EXPECT_EQ(toy->parentVessel, cat->lArm_Hand);
    EXPECT_TRUE(FollowsAFinger(toy));
}

TEST_F(Cast, AShortCloseDuringTheOpeningLeavesTheTrayShut) {
    Tap("Open_Btn");
    // This close is over before the opening would have ended, so the opening must not finish
    // afterwards and leave the tray half shown.
    BanShi::Instance()->CloseBanShi(0.1f, 0);
    Wait(1);
    EXPECT_FALSE(IsInView("Mao"));
    EXPECT_TRUE(IsShown("Open_Btn"));
}

TEST_F(Cast, EveryFourthTapOnTheTraysButtonsWaitsForAnAdvert) {
    platform::HostOptions options;
    options.settings.Set("adverts=demo");
    Launch(options);
    Enter("GengYiShi");
    MyFlurry::Instance()->firebaseDemo("0");
    // The second round shows that the count starts again after an advert: of eight taps, the
    // fourth and the eighth have to wait.
    for (int round = 0; round < 2; ++round) {
        Wait(40);
        for (const char* button : {"Open_Btn", "Close_Btn", "Open_Btn"}) {
            Tap(button);
            EXPECT_FALSE(IsShown("AdvertCard"));
            Wait(1);
        }
        Tap("Close_Btn");
        WaitFor("AdvertCard", 1);
        Wait(1);
        // The tray stays open behind the advert. The close that was asked for happens only
        // afterwards, when the open button returns.
        EXPECT_TRUE(IsInView("Mao"));
        WaitFor("Open_Btn");
    }
}

TEST_F(Cast, ASeatedCharacterWithAHatAndAToyIsExactlySoAfterATripToTheMap) {
    const Ref<Character> cat = Place("Mao", "SofaLeft");
    const Ref<Goods> hat = Find<Goods>("crown"), toy = Find<Goods>("HandMirror");
    Give(hat, "Mao/Head");
    Give(toy, "Mao/LArm/HitArmPoint");
    Wait(1);
    // Heights show whether the cat and the hat sit at the right level, the toy's x whether it is
    // in the same hand, and the leg's angle whether the cat is still seated.
    const auto pose = [&] {
        return std::vector{cat->object->XY().y, hat->object->XY().y, toy->object->XY().x, cat->LLeg_Tf->Angle()};
    };
    const std::vector<float> before = pose();

    VisitTheMap();
    EXPECT_EQ(cat->parentVessel->Name(), "SofaLeft");
    // Coming back must not count the same guest a second time.
    EXPECT_EQ(cat->parentVessel->itemCount, 1);
    EXPECT_EQ(hat->parentVessel->Name(), "Head");
    EXPECT_EQ(toy->parentVessel, cat->lArm_Hand);
    for (int i = 0; i < Count(before); ++i) EXPECT_NEAR(pose()[i], before[i], 0.001f) << i;
    // The hat and the toy are pulled off first, while the cat still sits, so each of the three is
    // tried on its own.
    EXPECT_TRUE(FollowsAFinger(hat));
    EXPECT_TRUE(FollowsAFinger(toy));
    EXPECT_TRUE(FollowsAFinger(cat));
}

TEST_F(Cast, OneWhoIsDroppedOnADoorStandsInTheNextRoom) {
    // The special can be brought into a room only once this entry is true.
    Record().SpecialCharaLock[CharaNameEnum::Special_XueRen] = true;
    for (const char* name : {"Mao", "Special_XueRen"}) {
        SCOPED_TRACE(name);
        Enter("School", 4);
        Bring(name, "GengYiShi_Door");
        WaitForRoom("GengYiShi");
        const Ref<CastMember> visitor = Find<CastMember>(name);
        EXPECT_EQ(visitor->object->XY(), Find("Arrival")->XY());
        // Sit_Banshi is part of how a figure sits in the tray and must be off when it stands in a
        // room.
        EXPECT_FALSE(visitor->Child("Sit_Banshi")->IsShown());
        Reveal(visitor);
        EXPECT_TRUE(FollowsAFinger(visitor));
    }
}

TEST_F(Cast, ADoorToARoomWithoutAWayInLeavesTheCharacterInTheTray) {
    // Removed while its own room is still the current one. With no spot to stand on, the visitor
    // has to end up in the tray, as an ordinary member of the row.
    Find("Arrival")->Destroy();
    Enter("School", 4);
    Bring("Mao", "GengYiShi_Door");
    WaitForRoom("GengYiShi");
    ExpectTrayEvenlySpaced();
    OpenTray();
    Reveal("Mao");
    Tap("Mao");
    EXPECT_TRUE(Find<Character>("Mao")->IsInTray());
}

TEST_F(Cast, HardShakingMakesOneDizzyButASlowDragDoesNot) {
    const Ref<Character> cat = Place("Mao", OpenFloor());
    Down(cat);
    // The slow drag covers nearly three units but takes eight seconds, and the cat is still held
    // after it.
    MoveBy({-2, 2}, 8);
    ASSERT_TRUE(cat->touchOn);

    // Swings of one unit, right and left in turn, at 0.07 seconds each: about 1.7 seconds of
    // shaking. The number is even, so the finger ends where it began.
    for (int swing = 0; swing < 24; ++swing) MoveBy({swing % 2 ? -1.f : 1.f, 0}, 0.07f);
    EXPECT_FALSE(cat->touchOn);
    EXPECT_TRUE(cat->GetNowFace() == outu || cat->GetNowFace() == outu2);
    EXPECT_TRUE(Heard(Sound::girlYue) || Heard(Sound::randomYue) || Heard(Sound::charaYue));
    Up();
    Wait(2.5f);
    EXPECT_NEAR(cat->object->XY().y, -3, 0.1f);
    // What the dizzy cat brings up lies below the place where it fell, so the two share their x.
    EXPECT_NEAR(Find("Yue")->XY().x, cat->object->XY().x, 0.2f);
}

TEST_F(Cast, AMouthEatsFoodAndReportsItButRefusesToys) {
    const Ref<Character> cat = Place("Mao", OpenFloor());
    const Ref<Goods> apple = Spawn("common/food", OpenFloor() + Vec2(5, -0.8f))->Get<Goods>();
    Ref<Goods> reported;
    const Ref<CharaMouthVessel> mouth = Find<CharaMouthVessel>("Mao/Mouth");
    mouth->SetEatCompleteCallback({cat, [&](Ref<Goods> food) { reported = food; }});
    EXPECT_FALSE(mouth->CanInVessel(cat));

    Give(apple, "Mao/Mouth");
    EXPECT_EQ(cat->GetNowFace(), chi);
    Wait(2.5f);
    EXPECT_EQ(cat->GetNowFace(), kaixin);
    // The meal is reported later than the face changes: the cat already looks happy after 2.5
    // seconds, while the callback has yet to run and comes within the next 1.2.
    EXPECT_FALSE(reported);
    Wait(1.2f);
    EXPECT_EQ(reported, apple);
}

TEST_F(Cast, AnItemGoesToTheNearerHandOnlyIfThatCanTakeIt) {
    const Ref<Character> cat = Place("Mao", OpenFloor());
    const Ref<Goods> toy = Find<Goods>("Teddy");
    // Offers the toy to the left hand while it lies at the right one, so a right hand that is free
    // should get it instead. The toy is taken out again, which leaves both hands empty for the
    // next case.
    const auto offerByTheRightHand = [&] {
        toy->object->SetXY(cat->rArm_Hand->object->XY());
        cat->lArm_Hand->PutInVessel(toy);
        const Ref<Vessel> taker = toy->parentVessel;
        taker->GetOutVessel(toy);
        return taker;
    };
    EXPECT_EQ(offerByTheRightHand(), cat->rArm_Hand);
    cat->rArm_Hand->SetVesselCanUse(false);
    EXPECT_EQ(offerByTheRightHand(), cat->lArm_Hand);
    cat->rArm_Hand->SetVesselCanUse(true);
    // A hanging hand refuses as a closed one does, though it is usable otherwise. It stays hanging
    // for the rest of the test, so the left hand is the only choice from here on.
    cat->rArm_Hand->isHang = true;
    EXPECT_EQ(offerByTheRightHand(), cat->lArm_Hand);
    cat->lArm_Hand->PutInVessel(toy);

    // The left hand is already full. The wand takes the toy's place, and the toy must leave the
    // cat altogether and get back its own scale.
    Give("Wand", "Mao/LArm/HitArmPoint");
    Wait(1.5f);
    EXPECT_EQ(cat->lArm_Hand->GetLastGoods()->Name(), "Wand");
    EXPECT_FALSE(toy->object->IsUnder(cat->object));
    EXPECT_EQ(toy->object->LocalScale(), toy->startScale);
}

TEST_F(Cast, OneWhoTurnsIntoAGhostOnTheFingerFallsToTheFloorAndIsRevivedThere) {
    const Ref<Character> cat = Place("Mao", OpenFloor());
    Down(cat);
    // Held right over a seat, so that the empty parentVessel below proves that a ghost does not
    // settle there.
    Move("Pouffe");
    TurnIntoGhost(cat);
    EXPECT_FALSE(cat->touchOn);
    Up();
    Wait(1);
    EXPECT_FALSE(cat->parentVessel);
    EXPECT_FALSE(cat->Child("Head")->IsShown());
    // A hidden head takes nothing, so no hat can be put on a ghost.
    EXPECT_FALSE(cat->Child("Head")->Get<CharaTouVessel>()->CanInVessel(cat));

    cat->ChangeFuHuo();
    EXPECT_TRUE(cat->Child("Head")->IsShown());
    EXPECT_FALSE(cat->Child("Sit_Banshi")->IsShown());
    EXPECT_TRUE(FollowsAFinger(cat));
}

TEST_F(Cast, AGhostLeftInARoomCannotBePulledOutOfTheTray) {
    const Ref<Character> cat = Place("Mao", OpenFloor());
    TurnIntoGhost(cat);
    Wait(1);
    VisitTheMap();
    // The trip to the map is what moves a ghost from the room's floor into the tray.
    ASSERT_TRUE(cat->IsInTray());
    OpenTray();
    Reveal(cat);
    Down(cat->object->XY() + Vec2(0, 1));
    // Rises further than the 1.2 that lifts a living lion out, so only being a ghost can be what
    // keeps the cat in.
    MoveBy({0, 2});
    Up();
    EXPECT_TRUE(cat->IsInTray());
}

TEST_F(Cast, AGhostStaysInTheTrayAndTheSeatThatItLeftGoesToWhoeverNeedsIt) {
    const Ref<Character> cat = Place("Mao", "Pouffe");
    const Ref<Vessel> seat = cat->parentVessel;
    Enter("SelectRoom");
    // The cat changes while away from the room, so its seat was still kept for it at that moment.
    TurnIntoGhost(cat);
    Enter("GengYiShi");
    EXPECT_TRUE(cat->IsInTray());
    EXPECT_FALSE(cat->CanTouch());

    const Ref<Character> deer = Place("Lu", seat);
    // Revived only after the deer has sat down. The cat must not claim its old seat back, and the
    // seat must count one guest, not two.
    cat->ChangeFuHuo();
    VisitTheMap();
    EXPECT_EQ(deer->parentVessel, seat);
    EXPECT_EQ(seat->itemCount, 1);
    EXPECT_TRUE(cat->IsInTray());
}

TEST_F(Cast, ARiderGetsItsFarLegBackForTheTray) {
    const Ref<Object> horse = Spawn("characters/rocking_horse", OpenFloor());
    const Ref<Character> cat = Place("Mao", horse);
    EXPECT_FALSE(cat->LLeg_Tf->IsActive());
    Enter("SelectRoom");
    // The horse hides this leg only while the cat rides it, so it has to be back as soon as the
    // cat leaves with the room, and hidden again on the return.
    EXPECT_TRUE(cat->LLeg_Tf->IsActive());
    Enter("GengYiShi");
    EXPECT_FALSE(cat->LLeg_Tf->IsActive());

    // She has no legs to hide.
    const Ref<Goods> doll = Find<Goods>("RagDoll");
    Carry(doll, horse);
    Wait(1);
    EXPECT_EQ(doll->Parent(), horse);
}

TEST_F(Cast, AClimberHangsOnTheRopeAgainAfterATripToTheMap) {
    const Ref<Object> rope = Spawn("playground/rope", {OpenFloor().x, 5.2f});
    // Dropped 0.6 to the side of the rope, near enough for the cat to catch it.
    const Ref<Character> cat = Place("Mao", Vec2(OpenFloor().x + 0.6f, 0));
    // Taken while the cat hangs, to compare with the arm after the trip. In between the arms must
    // let go, or the cat would reach up in the tray as well.
    const float armAngle = cat->lArm_Hand->object->LocalAngle();
    Enter("SelectRoom");
    EXPECT_FALSE(cat->lArm_Hand->isHang);
    Enter("GengYiShi");
    EXPECT_EQ(cat->Parent(), rope);
    EXPECT_TRUE(cat->lArm_Hand->isHang);
    EXPECT_NEAR(cat->lArm_Hand->object->LocalAngle(), armAngle, 0.1f);
}

TEST_F(Cast, OneShrinksToFitTheDollsHouseAndIsNoneTheWorseForItElsewhere) {
    Enter("MiniWorld");
    const Ref<Object> floor = Find("ToyTable/Downstairs");
    Reveal(floor);
    const Ref<Character> cat = Place("Mao", floor->XY() + Vec2(0, 0.2f));
    ASSERT_EQ(cat->Parent(), floor);
    EXPECT_NEAR(cat->object->LocalScale().x, 0.5f, 0.01f);
    // Outfits cannot be changed at this size, and this has to be undone on leaving and done again
    // on coming back, just like the scale.
    EXPECT_FALSE(cat->setClothes->canUse);

    Enter("SelectRoom");
    EXPECT_TRUE(cat->setClothes->canUse);
    Enter("MiniWorld");
    EXPECT_NEAR(cat->object->LocalScale().x, 0.5f, 0.01f);
    EXPECT_FALSE(cat->setClothes->canUse);

    Reveal(cat);
    Down(cat);
    Move(floor->XY() + Vec2(1, 0.8f));
    // A held figure is a fifth larger than it will be where it is dropped: 0.5 becomes 0.6 over
    // the dolls' house, and 1 becomes 1.2 over the ordinary floor.
    EXPECT_NEAR(cat->object->LocalScale().x, 0.6f, 0.01f);
    Move(Vec2(floor->XY().x, -4));
    EXPECT_NEAR(cat->object->LocalScale().x, 1.2f, 0.01f);
    Up();
    Wait(1);
    EXPECT_NEAR(cat->object->LocalScale().x, 1, 0.01f);
    // Away from the house the hands have to take things again, not just the size be right.
    EXPECT_TRUE(cat->lArm_Hand->IsOpen());
}

TEST_F(Cast, OneWhoIsHeldWhenATreatmentGameOpensIsLetGo) {
    OpenTray();
    const Ref<Character> cat = Find<Character>("Mao");
    Down(cat);
    MoveBy({3, 5});
    // The game opens for Lu while the cat is still on the finger, so the cat has to be let go
    // although it has no part in the game.
    MiniGameCtrl::Instance()->ShowGame(MiniGameCtrl::kTeeth, "Lu");
    WaitFor("Yc_Game");
    EXPECT_FALSE(cat->touchOn);
    Up();
    Wait(2);
    Tap("Layer/Interface/Back");
    WaitFor("GengYiShi");
    Wait(2);
    // The cat's origin rests at about -3 on the floor, so this shows that it fell all the way and
    // did not stay in mid-air.
    EXPECT_LT(cat->object->XY().y, -2.9f);
    EXPECT_TRUE(FollowsAFinger(cat));
    // The finger that began on the tray has given the room's scrolling back.
    Reveal("Vanity");
}

TEST_F(Cast, AGhostIsCountedByWhatItFallsIntoOnlyWhileItIsThere) {
    // The two seats stand one above the other, so a ghost that leaves the upper one falls straight
    // into the lower.
    const Ref<Vessel> upper = Spawn("common/seat", {OpenFloor().x, 0})->Get<Vessel>();
    const Ref<Vessel> lower = Spawn("common/seat", OpenFloor())->Get<Vessel>();
    lower->onlyInclude = false;
    const Ref<Character> cat = Place("Mao", upper);
    TurnIntoGhost(cat);
    Wait(1);
    EXPECT_EQ(upper->itemCount, 0);
    EXPECT_EQ(cat->parentVessel, lower);

    cat->ChangeFuHuo();
    EXPECT_TRUE(FollowsAFinger(cat));
    // Being dragged away after the revival has to free the lower seat too, as the fall freed the
    // upper one.
    EXPECT_EQ(lower->itemCount, 0);
}

TEST_F(Cast, AStartSpotWaitsForAGhostAndThenOnlyForItsOwnRoom) {
    Record().AllCharaState[CharaNameEnum::Huli] = CharaState::sleep;
    Restart();
    Enter("GengYiShi");
    const Ref<Character> fox = Find<Character>("Huli");
    EXPECT_TRUE(fox->IsInTray());

    fox->ChangeFuHuo();
    // Another room comes first: a fox who is free to go to his start spot must still wait in the
    // tray until its own room is entered.
    Enter("DarkMagic");
    EXPECT_TRUE(fox->IsInTray());
    Enter("GengYiShi");
    EXPECT_EQ(fox->Parent()->name, "Podium");
}

TEST_F(Cast, ARevivedGhostComesBackToItsNewPlaceInARoomAndFreesTheOldOne) {
    const Ref<Character> cat = Place("Mao", "Pouffe");
    const Ref<Vessel> seat = cat->parentVessel;
    Enter("SelectRoom");
    TurnIntoGhost(cat);
    Enter("GengYiShi");
    cat->ChangeFuHuo();
    // The new seat has to replace the one that was kept from before the cat became a ghost.
    // Otherwise the old seat would go on counting a guest who sits elsewhere.
    Place("Mao", "SofaLeft");

    VisitTheMap();
    EXPECT_EQ(cat->Parent()->name, "SofaLeft");
    EXPECT_EQ(seat->itemCount, 0);
}

TEST_F(Cast, OneWhoWasCuredElsewhereDoesNotComeBackUnhappy) {
    const Ref<Character> cat = Place("Mao", OpenFloor());
    cat->SetState(CharaState::sick);
    cat->ChangeFace(bukaixin);
    VisitTheMap();
    // Still ill after the first trip, so the unhappy face is meant to be kept. This shows that the
    // change below comes from the cure and not from the trip.
    EXPECT_EQ(cat->GetNowFace(), bukaixin);

    Enter("SelectRoom");
    cat->SetState(CharaState::normal);
    Enter("GengYiShi");
    Wait(6);
    EXPECT_EQ(cat->GetNowFace(), moren);
}

TEST_F(Cast, ASpecialJoinsTheTrayOnceItHasArrivedAndKeepsItsSeatLikeTheOthers) {
    const Ref<Character_Spine> snowman = Find<Character_Spine>("Special_XueRen");
    EXPECT_FALSE(snowman->IsInTray());
    // Despite the name, true means that the special may be used. The visit to the map then lets
    // the tray take it in.
    Record().SpecialCharaLock[CharaNameEnum::Special_XueRen] = true;
    VisitTheMap();
    Bring("Special_XueRen", "Pouffe");
    Wait(1);
    VisitTheMap();
    EXPECT_EQ(snowman->parentVessel->Name(), "Pouffe");
}

TEST_F(Cast, EveryPlaceThatTakesPatientsCopesWithASpecialAndWithTheDoll) {
    Record().SpecialCharaLock[CharaNameEnum::Special_XueRen] = true;
    // One special and the doll stand for the guests that are not Characters, so a place that
    // relies on what only the ordinary cast has would fail on them.
    const std::vector guests = {Find<CastMember>("Special_XueRen"), Find<CastMember>("RagDoll")};
    for (const SceneNameType room : EnumValues<SceneNameType>()) {
        // Not every name in the enum has a layout to enter, and those without one are skipped.
        if (!Resources::Read("SceneObjs/" + EnumName(room) + ".yaml")) continue;
        Enter(EnumName(room), room == SceneNameType::School ? 1 : kSameFloor);
        for (const Ref<Vessel>& place : MyGlobal::Instance()->ActiveScene_Tf()->GetAllInChildren<Vessel>()) {
            if (place->Mytitle != _MyTitleEnum::chair && place->Mytitle != _MyTitleEnum::justCharacter) continue;
            for (const Ref<CastMember>& guest : guests) {
                SCOPED_TRACE(guest->Name() + " in " + place->Name());
                if (!place->CanInVessel(guest)) continue;
                // Put in directly instead of being dragged, so that places which are hard to reach
                // by finger are covered too.
                guest->PutInScene(place->object->Position(), place, true);
                Wait(1.5f);
                // Some places open a treatment game when they are taken. It has to be closed
                // before the next guest, or it would cover the room.
                if (IsShown("Layer/Interface/Back")) {
                    Tap("Layer/Interface/Back");
                    WaitFor(EnumName(room));
                }
                guest->PutInBanShi();
                // Once the guest is back in the tray, the place must not be kept for it, or the
                // next one could find it taken.
                EXPECT_FALSE(place->KeepsPlaceFor(guest));
            }
        }
    }
}

TEST_F(Cast, IllnessPrefersTheRoomAndSparesTheNamedTheRevivedAndACrowdedHospital) {
    // Everyone starts out healthy, so each illness below comes from a strike.
    for (auto& [name, state] : Record().AllCharaState) state = CharaState::normal;
    const Ref<Character> cat = Place("Mao", OpenFloor()), deer = Place("Lu", "Pouffe");
    const Ref<Character> lion = Place("Shizi", OpenFloor() + Vec2(3, 0)), rabbit = Find<Character>("Tuzi");
    // With these two ruled out and the cat named in each strike, the lion is the only one in the
    // room who can fall ill.
    deer->CanSick = Find<Character>("Podium/Huli")->CanSick = false;
    const auto strike = [&] {
        BanShi::Instance()->SpawnSickChara(CharaNameEnum::Mao);
        WaitFrames(2);
    };
    strike();
    EXPECT_EQ(lion->State(), CharaState::sick);
    EXPECT_EQ(rabbit->State(), CharaState::normal);
    // Nobody in the room is left to choose, so this strike has to go to the tray.
    strike();
    EXPECT_EQ(rabbit->State(), CharaState::sick);
    EXPECT_EQ(cat->State(), CharaState::normal);
    EXPECT_EQ(deer->State(), CharaState::normal);

    for (int i = 0; i < BanShi::TotalChara; ++i) strike();
    const auto isSick = [](const auto& entry) { return entry.second == CharaState::sick; };
    // A strike still succeeds while exactly UnwellLimit are unwell, so the number stops one above
    // it, however many strikes follow.
    EXPECT_EQ(std::ranges::count_if(Record().AllCharaState, isSick), BanShi::UnwellLimit + 1);
}

TEST_F(Cast, TheIllnessesPlannedAtLaunchDependOnHowManyAreUnwellAlready) {
    struct Case {
        int sick, ghosts, planned;
    };
    // The sick and the ghosts have separate limits: nine sick still allow ten more illnesses while
    // ten allow none, and eighteen ghosts leave two while nineteen leave none.
    for (const auto [sick, ghosts, planned] : {Case{6, 0, 10}, {9, 0, 10}, {10, 0, 0}, {0, 18, 2}, {0, 19, 0}}) {
        for (int index = 0; auto& [name, state] : Record().AllCharaState) {
            // Fills the record in its own order: first the sick, then the ghosts, then the
            // healthy. For {0, 18, 2} the first eighteen entries sleep and the rest are normal.
            state = index < sick ? CharaState::sick : index < sick + ghosts ? CharaState::sleep : CharaState::normal;
            ++index;
        }
        Restart();
        Enter("GengYiShi");
        Wait(6);
        // The delays run 60, 80, 100... and those who are ill already take one each.
        EXPECT_EQ(MyConst::Get().NextSpawnDelay(), 60 + 20 * (planned + sick)) << sick << ", " << ghosts;
    }
}

}  // namespace
