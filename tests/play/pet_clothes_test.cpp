#include "areas/pet_area/pet_clothes.h"
#include "areas/pet_area/pet_area_cover.h"
#include "engine/physics/collider.h"
#include "play/play_test.h"

namespace {

class PetClothes : public PlayTest {
protected:
    PetClothes() {
        Enter("School", 1);
        Reveal("PetAreaCover");
    }

    void OpenTheArea() {
        Tap("PetAreaCover");
        Wait(OpenLockArea::kOpenSeconds + 0.2f);
    }

    Ref<PetCloth> CoatOn(std::string_view rack) const { return Find<PetCloth>(std::string(rack) + "/Coat"); }
};

TEST_F(PetClothes, TheCoatsCannotBeTakenWhileTheAreaIsWrapped) {
    EXPECT_FALSE(CoatOn("PetRack03")->this_Coll2D()->IsEnabled());
    EXPECT_FALSE(Find<Collider>("PetRack03")->IsEnabled());
    OpenTheArea();
    EXPECT_TRUE(CoatOn("PetRack03")->this_Coll2D()->IsEnabled());
    EXPECT_TRUE(Find<Collider>("PetRack03")->IsEnabled());
}

TEST_F(PetClothes, ACoatHangsAtItsOwnPlaceOnAnyPegAndPushesTheOtherOff) {
    OpenTheArea();
    const Ref<PetCloth> bee = CoatOn("PetRack10"), dungarees = CoatOn("PetRack05");
    const Ref<PetClothVes> peg = Find<PetClothVes>("PetRack05");

    // Let go off to one side of the peg, the bee costume still hangs where it always does.
    Carry(bee, peg->object->XY() + Vec2{0.3f, 0.1f});
    Wait(0.5f);
    EXPECT_EQ(bee->parentVessel, peg);
    EXPECT_NEAR(bee->object->LocalPosition().x, -0.1346f, 0.001f);
    EXPECT_NEAR(bee->object->LocalPosition().y, -0.6400f, 0.001f);
    EXPECT_NE(dungarees->parentVessel, peg) << "one coat to a peg";

    Carry(dungarees, Find("PetRack10"));
    Wait(0.5f);
    EXPECT_EQ(dungarees->parentVessel, Find<PetClothVes>("PetRack10"));
    EXPECT_NEAR(dungarees->object->LocalPosition().x, 0.0441f, 0.001f);
    EXPECT_NEAR(dungarees->object->LocalPosition().y, -0.7222f, 0.001f);
}

TEST_F(PetClothes, APegTakesNoHatOrCollar) {
    OpenTheArea();
    for (const char* piece : {"PartyHat", "BellCollar"}) {
        const Ref<PetCloth> cloth = Find<PetCloth>(piece);
        Carry(cloth, Find("PetRack07"));
        Wait(1);
        EXPECT_FALSE(cloth->parentVessel && cloth->parentVessel->Get<PetClothVes>()) << piece;
        EXPECT_EQ(CoatOn("PetRack07")->parentVessel, Find<PetClothVes>("PetRack07"));
    }
}

}  // namespace
