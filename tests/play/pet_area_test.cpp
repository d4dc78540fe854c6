/*
 * Plays the unlocking of the pet area, from the tap on its wrapping to the next start of the game.
 * The fixture brings the player to the wrapped area, and the tests then compare the saved record,
 * the floor's right bound, the wrapping and the drop target at its foot. The record changes at the
 * tap, while the floor and the wrapping follow later, so the waits between the checks matter.
 */
#include "areas/pet_area/pet_area_cover.h"
#include "core/camera/move_cam.h"
#include "core/camera/scene_property.h"
#include "core/record/save_read_info.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "interaction/goods.h"
#include "interaction/vessel.h"
#include "play/play_test.h"

namespace {

class PetArea : public PlayTest {
protected:
    PetArea() {
        Enter("School", 1);
        Reveal("PetAreaCover");
    }

    /// The wrapping and the drop target at its foot, shown or not.
    Ref<Object> Cover() const { return Find<OpenLockArea>("YiCeng")->object; }
    float RightBound() const { return Find("YiCeng/Right")->XY().x; }
    Ref<Vessel> Drop() const { return Cover()->Get<OpenLockArea>()->TempVessel; }
};

TEST_F(PetArea, ATapUnwrapsTheAreaAndTheFloorReachesOnToIt) {
    ASSERT_FALSE(Record().petAreaLock);
    const float closedRight = RightBound();
    EXPECT_LT(closedRight, 78.4f);

    // While it is wrapped, a toy let go at its foot stays there.
    Carry("Lollipop", "PetAreaDrop");
    Wait(0.5f);
    EXPECT_EQ(Find<Goods>("Lollipop")->parentVessel, Drop());

    Tap("PetAreaCover");
    EXPECT_TRUE(Record().petAreaLock) << "kept at once, before the wrapping has gone";
    Wait(0.6f);
    EXPECT_EQ(RightBound(), closedRight) << "the floor widens only once the wrapping is off";
    // This makes 1.4 seconds since the tap, against 0.6 at the check above.
    Wait(0.8f);
    EXPECT_FALSE(Cover()->IsShown());
    EXPECT_NEAR(RightBound(), 78.4f, 0.001f);
    EXPECT_FALSE(Drop()->this_Coll2D()->IsEnabled());
}

TEST_F(PetArea, WrappedItShowsNoEdgeAndItsWholeTapAreaAtEveryWidth) {
    for (const int width : {1440, 1920, 2400}) {
        Launch({.screen = {width, 1080}});
        Enter("School", 1);
        MainCameraObject()->SetX(RightBound());
        Wait(1);
        const Rect view = Camera::Main()->View();
        EXPECT_GT(Cover()->Get<Rig>()->Bounds().max.x, RightBound() + MoveCam::Instance()->smothDis)
            << width << ": the wrapping ends where a finger can pull the floor";
        const Rect tapArea = Cover()->Get<Collider>()->Bounds();
        // Both boxes are upright, so two opposite corners in view put the whole tap area in view.
        EXPECT_TRUE(view.Contains(tapArea.min) && view.Contains(tapArea.max)) << width;
    }
}

TEST_F(PetArea, LeavingJustAfterTheTapStillFindsItOpenNextTime) {
    Tap("PetAreaCover");
    Wait(0.2f);
    // The backslash is part of the searched text: the record is stored as a string inside the
    // settings file, so its quotes are escaped there.
    EXPECT_TRUE(IsOnDisk(R"(petAreaLock\":true)")) << "a game closed now keeps the area open";
    Enter("School", 2);
    Restart();
    Enter("School", 1);
    EXPECT_FALSE(Cover()->IsShown());
    EXPECT_FALSE(Cover()->Get<OpenLockArea>()->TempVessel->object->IsShown());
    EXPECT_NEAR(RightBound(), 78.4f, 0.001f);
}

}  // namespace
