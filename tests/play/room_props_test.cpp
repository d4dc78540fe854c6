/*
 * Plays with the movable and tappable things of several rooms and checks how they answer: what
 * they spawn, sound, show or hold on to. A test enters a room, reveals a thing so that it can be
 * reached, then drags, taps or hands it over and looks at the objects and the audio manager. Many
 * effects take time, so the waits belong to the checks that follow them. Objects are looked up by
 * name or path in the room that is current.
 */
#include "behaviours/performers.h"
#include "behaviours/small_toys.h"
#include "core/camera/move_cam.h"
#include "core/camera/scene_property.h"
#include "core/sound/audio_manager.h"
#include "core/sound/sounds/props.h"
#include "engine/physics/collider.h"
#include "play/play_test.h"

namespace {

constexpr int kBasement = 0, kSeaHall = 2;

class RoomProps : public PlayTest {
protected:
    static std::string Music() { return AudioManager::Instance()->GetNowMusicClipName(); }

    /// Takes something by so many units, and lets it land.
    void Pull(const Target& target, Vec2 way) {
        // The press, the move and the lift must come in this order; the wait at the end means
        // callers read settled positions and not ones in mid-fall.
        Down(target);
        MoveBy(way);
        Up();
        Wait(1.5f);
    }
};

TEST_F(RoomProps, AMarigoldGrowsAgainEachTimeItIsPicked) {
    Enter("AnimalHospital");
    Reveal("FlowerPots");
    const Ref<Object> pot = Find("StarPot");
    for (int round = 0; round < 3; ++round) {
        // Searched afresh in each round, because the flower picked before has left the pot. A
        // count of exactly one shows both that it left and that another grew.
        const auto flowers = pot->GetAllInChildren<Toys>();
        ASSERT_EQ(Count(flowers), 1);
        // The sideways pull is -1, 0 and then 1, so the three flowers come down in different
        // places.
        Pull(flowers[0], {round - 1.f, -3});
        EXPECT_LT(flowers[0]->object->XY().y, -3);
    }
}

TEST_F(RoomProps, ALilyPadRipplesUnderACharacterAndCalmsWhenItLeaves) {
    Enter("AnimalHospital");
    Reveal("MiddleLilyPad");
    const Ref<Object> ripple = Find("MiddleLilyPad/HeYeCircle");
    // Read before anyone steps on the pad, as the resting size that both later checks compare
    // with.
    const float calm = ripple->LocalScale().x;
    Bring("Mao", "MiddleLilyPad");
    EXPECT_TRUE(Heard(Sound::charaOnHeYe));
    EXPECT_TRUE(Within(2, [&] { return ripple->LocalScale().x > calm + 0.15f; }));
    Pull("Mao", {-6, 0});
    EXPECT_FLOAT_EQ(ripple->LocalScale().x, calm);
}

TEST_F(RoomProps, TheFountainSplashesOnEachVisitUntilItIsTurnedOff) {
    // Goes out by way of Home and comes back, then asks whether any audio source carries the
    // splash clip; the room has to be entered anew for the fountain to start by itself.
    const auto splashesOnReturn = [&] {
        Enter("Home");
        Enter("AnimalHospital");
        return std::ranges::any_of(AudioManager::Instance()->SourceItems,
                                   [](Ref<AudioSourceItem> player) { return player->audioname == "waterPool"; });
    };
    Enter("AnimalHospital");
    EXPECT_TRUE(splashesOnReturn());
    Reveal("Fountain");
    Tap("Fountain");
    EXPECT_FALSE(splashesOnReturn());
    EXPECT_EQ(Find("Fountain/Puddle")->LocalScale().x, 0);
}

TEST_F(RoomProps, TheUkulelePlaysOnlyInAHandAndOnlyInItsOwnRoom) {
    Enter("Home");
    Reveal("Ukulele");
    Bring("Mao", Vec2(Find("Ukulele")->XY().x, -4));
    Wait(1);
    Give("Ukulele", "Mao/LArm/HitArmPoint");
    Wait(3);
    EXPECT_EQ(Music(), "changPian3");
    // Kept in a variable because the check on it is made from another room.
    const Ref<Object> notes = Find("Ukulele/Notes");

    Enter("DarkMagic");
    Wait(3);
    EXPECT_EQ(Music(), "DarkMagic_Bg");
    EXPECT_FALSE(notes->IsActive());

    Enter("Home");
    Wait(3);
    EXPECT_EQ(Music(), "changPian3");
    Reveal("Ukulele");
    Pull("Ukulele", {-3, 0});
    Wait(2);
    EXPECT_EQ(Music(), "Home_Bg");
}

TEST_F(RoomProps, TheBasketHasTwentyChickensAndOneMoreForEachThatIsBinned) {
    const auto chickens = [] { return Count(Scene::FindAll<JianJiaoChicken>()); };
    Enter("Home");
    Reveal("ChickenBasket");
    // Each pull goes 0.2 further than the last, from 3 up to 7, which spreads the chickens out.
    // The twenty-first pull must add none.
    for (int pull = 0; pull < 21; ++pull) Pull("ChickenBasket", {3 + 0.2f * pull, 0.5f});
    EXPECT_EQ(chickens(), 20);

    Carry(Scene::FindAll<JianJiaoChicken>().back(), "WorryMonster");
    Wait(2);
    EXPECT_EQ(chickens(), 19);
    Reveal("ChickenBasket");
    Pull("ChickenBasket", {-2, 0.5f});
    EXPECT_EQ(chickens(), 20);
}

TEST_F(RoomProps, ThePencilKeepsToItsBoardAndTheLampToItsRail) {
    Enter("School", kBasement);
    Reveal("BigPencil");
    const Vec2 home = Find("BigPencil")->XY();
    const Ref<Collider> page = Find<Collider>("PencilBoard/Page");
    Down("BigPencil");
    // One aim is 1 below the page's centre and the other 4 above it. The pencil has to stay within
    // the page for both, wherever the finger has gone.
    for (const Vec2 aim : {Vec2(0, -1), Vec2(0, 4)}) {
        Move(page->Bounds().Center() + aim);
        EXPECT_TRUE(page->Contains(Find("BigPencil")->XY())) << aim.y;
    }
    Up();
    EXPECT_EQ(Find("BigPencil")->XY(), home);

    Reveal("WorkLamp/Lamp");
    const Vec2 parked = Find("WorkLamp/Lamp")->XY();
    Down("WorkLamp/Lamp");
    MoveBy({-1, -2});
    EXPECT_TRUE(IsShown("Lamp/Beam"));
    // The finger moves 1 left and 2 down, but only the sideways part counts: the lamp ends 1 left
    // of where it was parked, at its old height.
    EXPECT_LT(Distance(Find("WorkLamp/Lamp")->XY(), parked - Vec2(1, 0)), 0.1f);
    Up();
    EXPECT_FALSE(IsShown("Lamp/Beam"));
    EXPECT_TRUE(MoveCam::Instance()->canUse);
}

TEST_F(RoomProps, ThePostTubeDeliversAndTheSlidingDoorGuardsItsShelves) {
    Enter("School", kBasement);
    Reveal("PostTube");
    // Taken before the tap, so that whatever is in the later list and not in this one must be the
    // delivery, with no need to know its name.
    const auto before = Scene::FindAll<Toys>();
    Tap("PostTube");
    Wait(2);
    auto delivered = Scene::FindAll<Toys>();
    std::erase_if(delivered, [&](Ref<Toys> toy) { return Contains(before, toy); });
    ASSERT_EQ(Count(delivered), 1);
    EXPECT_LT(delivered[0]->object->XY().y, Find("PostTube")->XY().y);
    EXPECT_NO_THROW(Tap(delivered[0]));

    Reveal("SlidingCabinet");
    const auto syrup = Find<Goods>("SlidingCabinet/Stuff/UpperShelf");
    // The shelf's goods refuse a touch while the door covers them; the same goods come away once
    // the door has been slid aside by 3.
    EXPECT_FALSE(syrup->CanTouch());
    Pull("SlidingCabinet/Door", {3, 0});
    Pull(syrup, {0, -2.5f});
    EXPECT_FALSE(syrup->parentVessel);
}

TEST_F(RoomProps, AProsthesisTakesThePlaceOfTheTeddysArmMirroredOnTheRight) {
    Enter("School", kSeaHall);
    Reveal("RArm/Socket");
    const auto arm = Find<SpriteRenderer>("RArm/Socket");
    Carry("JiaZhi_CrabClaw", arm);
    Wait(1);
    // The teddy's own arm is made transparent and not switched off, so its alpha tells whether the
    // prosthesis has replaced it.
    EXPECT_EQ(arm->color.a, 0);
    EXPECT_EQ(Find("JiaZhi_CrabClaw")->LocalScale().x, -1);
    Carry("JiaZhi_CrabClaw", "CrabClawPeg");
    Wait(1);
    EXPECT_EQ(arm->color.a, 1);
    EXPECT_EQ(Find("JiaZhi_CrabClaw")->Parent(), Find("CrabClawPeg"));
}

TEST_F(RoomProps, TheDolphinLeapsIntoViewOnEveryVisit) {
    for (int visit = 0; visit < 2; ++visit) {
        Enter("Home");
        Enter("School", kSeaHall);
        const auto dolphin = Find<Main_YiLong>("Dolphin");
        // Puts the camera at least 13 units from the dolphin on either side: one beyond x 7 is
        // watched from -6, any other from 20. The leap is then expected within 2 seconds of the
        // camera's coming back to it.
        MainCameraObject()->SetX(dolphin->object->XY().x > 7 ? -6 : 20);
        Wait(8);
        MainCameraObject()->SetX(dolphin->object->XY().x);
        EXPECT_TRUE(Within(2, [&] { return dolphin->UAC->object->IsShown() && dolphin->UAC->IsPlaying(); })) << visit;
    }
}

}  // namespace
