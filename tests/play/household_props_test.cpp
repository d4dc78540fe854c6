/*
 * Plays with the props of the school's floors by touch and checks what is then shown, heard and
 * measured. A test enters its floor, reveals the prop and acts on it, then waits where an effect
 * needs game time to run. Pictures, colliders and heights are noted before the first touch, so
 * that the end of a test can show that the prop went back to them. Sounds are checked either
 * through what was heard or by counting the players that still run.
 */
#include <algorithm>
#include <cmath>

#include "core/record/save_read_info.h"
#include "core/sound/audio_manager.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "hospital/building/memory_stick_screen.h"
#include "hospital/building/picture_book.h"
#include "play/play_test.h"

namespace {

class HouseholdProps : public PlayTest {
protected:
    void EnterFloor(int floor) {
        // The flag is cleared before the room is entered, so that the school opens as on a later
        // visit.
        Record().FirstEnterSchool = false;
        Enter("School", floor);
    }

    // Counts players instead of asking whether one plays, so that a second shower laid over the
    // first shows up as 2. A stopped player does not count, even if it still holds the sound.
    static int Showers() {
        return int(std::ranges::count_if(AudioManager::Instance()->SourceItems, [](const Ref<AudioSourceItem>& player) {
            return player->audioSource->IsPlaying() && player->audioname == "huasa";
        }));
    }
};

TEST_F(HouseholdProps, TheShowerHeadRunsTheWaterAndABatherGetsFoamAndOneShower) {
    EnterFloor(4);
    Reveal("BathTub");
    // Taps toggle the water: on, off, on. The third leaves it running for the bather below.
    for (const bool on : {true, false, true}) {
        Tap("ShowerHead");
        Wait(0.2f);
        EXPECT_EQ(IsShown("BathTub/Waterdrops"), on);
        EXPECT_EQ(Showers(), on ? 1 : 0);
    }
    Bring("Mao", "BathTub");
    Wait(1);
    EXPECT_TRUE(IsShown("BathTub/Bubble"));
    EXPECT_EQ(Showers(), 1) << "a bather under running water starts no second shower";

    Enter("SelectRoom");
    EnterFloor(4);
    Wait(0.5f);
    EXPECT_EQ(Find<Goods>("Mao")->parentVessel->Name(), "BathTub");
    EXPECT_EQ(Showers(), 1) << "coming back to a bather, the shower is heard again";

    // Nobody taps the shower head here: taking the bather out must by itself end foam, water and
    // sound.
    Carry("Mao", Find("BathTub")->XY() + Vec2(-4, -1));
    Wait(0.5f);
    EXPECT_FALSE(IsShown("BathTub/Bubble"));
    EXPECT_FALSE(IsShown("BathTub/Waterdrops"));
    EXPECT_EQ(Showers(), 0);
}

// Whoever sits in the bath keeps the feet inside the tub and the eyes over the foam, through every breath of theirs and
// every swell of the foam, the long-eared and the small alike.
TEST_F(HouseholdProps, ABatherKeepsTheFeetInTheTubAndTheEyesOverTheFoam) {
    EnterFloor(4);
    Reveal("BathTub");
    const float tubBottom = Find<SpriteRenderer>("BathTub/Front")->Bounds().min.y;
    for (const char* bather : {"Mao", "Tuzi", "Niao", "Shizi"}) {
        SCOPED_TRACE(bather);
        Bring(bather, "BathTub");
        Wait(1);
        ASSERT_TRUE(IsShown("BathTub/Bubble"));
        const Ref<Rig> face = Find<Rig>(std::string(bather) + "/Head/SpineHead");
        // Each extreme starts at the infinity that the first frame replaces. The foam's highest
        // point is held against the eyes' lowest, even if they fall in different frames: foam up
        // to 1.2 and eyes down to 1.1 fail, though they may never have met.
        float foamTop = -INFINITY, eyes = INFINITY, feet = INFINITY;
        for (int frame = 0; frame < 120; ++frame) {
            foamTop = std::max(foamTop, Find<SpriteRenderer>("BathTub/Bubble")->Bounds().max.y);
            eyes = std::min(eyes, face->BonePosition("eyes").y);
            for (const char* leg : {"/LLeg", "/RLeg"}) {
                for (const Ref<SpriteRenderer>& part :
                     Find(bather + std::string(leg))->GetAllInChildren<SpriteRenderer>())
                    feet = std::min(feet, part->Bounds().min.y);
            }
            WaitFrames(1);
        }
        EXPECT_GT(eyes, foamTop);
        EXPECT_GE(feet, tubBottom);
        // The tub is emptied, so that the next bather starts without this one's foam.
        Carry(bather, Find("BathTub")->XY() + Vec2(-4, -1));
        Wait(0.5f);
    }
}

TEST_F(HouseholdProps, ThePictureBookOpensOnlyInAHand) {
    EnterFloor(3);
    Reveal("PictureBook");
    const Ref<BookToy> book = Find<BookToy>("PictureBook");
    const Vec2 shutSize = book->this_Coll2D()->size, shutOffset = book->this_Coll2D()->offset;
    EXPECT_EQ(book->bookSR->sprite, book->closeBookSpr) << "it waits shut on its shelf";

    // Mao has to stand near the shelf first, since the book is given to a point on his arm.
    Bring("Mao", Find("PictureBook")->XY() + Vec2(4, -1.5f));
    Give("PictureBook", "Mao/RArm/HitArmPoint");
    Wait(0.5f);
    EXPECT_EQ(book->bookSR->sprite, book->openBookSpr);
    EXPECT_TRUE(Heard("openLianZi"));
    EXPECT_NEAR(book->this_Coll2D()->size.x, book->openBookSpr.Bounds().Width(), 0.01f)
        << "it is held by its open pages";

    Carry("PictureBook", Find("Mao")->XY() + Vec2(-3, -1));
    Wait(1);
    EXPECT_EQ(book->bookSR->sprite, book->closeBookSpr);
    // Size and offset must both return, or the shut book would be touched beside its picture.
    EXPECT_LT(Distance(book->this_Coll2D()->size, shutSize), 0.001f);
    EXPECT_LT(Distance(book->this_Coll2D()->offset, shutOffset), 0.001f);
}

TEST_F(HouseholdProps, AMemoryStickLowersTheBigScreenAndPullingItOutSendsItBack) {
    EnterFloor(0);
    Reveal("MediaCorner");
    const Ref<UPanVessel> slot = Find<UPanVessel>("MediaCorner/Player/Slot");
    const Ref<Object> screen = slot->BigScreen, stick = Find("MemoryStick");
    const float rest = screen->LocalPosition().y;

    Carry(stick, "MediaCorner/Player/Slot");
    EXPECT_TRUE(Heard("bigScreenOpen"));
    EXPECT_TRUE(IsShown("BigScreen/Canvas"));
    EXPECT_FALSE(stick->Get<SpriteRenderer>()->IsEnabled());
    EXPECT_TRUE(stick->Child(0)->IsShown()) << "it shows itself plugged in";
    // The limit is a range kept in a vector: x is its low end and y its high end.
    const float boat = Find("BigScreen/Canvas/Boat")->LocalPosition().x;
    EXPECT_TRUE(boat >= slot->sheXiangJiLimitX.x && boat <= slot->sheXiangJiLimitX.y);
    // After 1.6 of the two seconds the screen must still be on its way; 0.5 more makes 2.1, just
    // past the end.
    Wait(1.6f);
    EXPECT_GT(std::abs(screen->LocalPosition().y - slot->TargetY), 0.02f) << "it comes down over two seconds";
    Wait(0.5f);
    EXPECT_NEAR(screen->LocalPosition().y, slot->TargetY, 0.01f);

    Carry(stick, Find("MediaCorner")->XY() + Vec2(-2.5f, -1));
    EXPECT_TRUE(Heard("bigScreenClose"));
    EXPECT_FALSE(IsShown("BigScreen/Canvas"));
    EXPECT_TRUE(stick->Get<SpriteRenderer>()->IsEnabled());
    Wait(2.1f);
    EXPECT_NEAR(screen->LocalPosition().y, rest, 0.01f);
}

TEST_F(HouseholdProps, TheStickCupHandsOutMoreSticks) {
    EnterFloor(0);
    Reveal("StickCup");
    // Goods of any name are counted, so the tap must add exactly one item to the whole room.
    const size_t before = Scene::FindAll<Goods>().size();
    Tap("StickCup");
    Wait(1);
    EXPECT_EQ(Scene::FindAll<Goods>().size(), before + 1);
    EXPECT_TRUE(Heard("usbDrop"));
}

}  // namespace
