/*
 * Plays dressing and undressing the pets with hats, coats and collars from the racks and the
 * shelf. A piece is either held by a peg, worn through a slot vessel on a pet, or lying elsewhere,
 * and its parentVessel tells which. While it is worn its own sprite is off and the pet's rig draws
 * it, so the tests look at both sides. The fixture stops at the wrapped area, and a test that
 * needs the clothes within reach calls OpenTheArea first.
 */
#include "areas/pet_area/pet_clothes.h"
#include "areas/pet_area/pet_area_cover.h"
#include "areas/pet_area/pet_dressing.h"
#include "areas/pet_area/pets.h"
#include "core/sound/sounds/areas.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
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
        // The extra 0.2 seconds carries the test past the end of the opening, since the racks and
        // coats take no touch before it.
        Wait(OpenLockArea::kOpenSeconds + 0.2f);
    }

    Ref<PetCloth> CoatOn(std::string_view rack) const { return Find<PetCloth>(std::string(rack) + "/Coat"); }

    /// Lets a piece go on a pet with its middle where it is worn.
    void Dress(Ref<PetCloth> piece, std::string_view pet) {
        // The place comes from the piece's own slot, so a hat is aimed at the head and a coat at
        // the body of whichever pet is named.
        const Ref<Object> place = Find(std::string(pet) + "/Dressing/" + PlaceOf(piece));
        Give(piece, place);
        Wait(0.3f);
    }
    // Whatever is neither for the head nor for the body counts as a collar.
    static std::string PlaceOf(Ref<PetCloth> piece) {
        if (piece->slotName == PetCloth::kHead) return "HatPlace";
        return piece->slotName == PetCloth::kBody ? "CoatPlace" : "CollarPlace";
    }
    // A slot counts as empty when its colour is fully transparent, whatever picture it still
    // holds.
    static bool IsShown(Ref<Animal_Ctrl> pet, std::string_view slot) { return pet->Ska->SlotColor(slot).a > 0; }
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
    // The expected place is relative to the peg and belongs to the coat: the 0.3 and 0.1 by which
    // the drop was off must not show up in it.
    EXPECT_NEAR(bee->object->LocalPosition().x, -0.1346f, 0.001f);
    EXPECT_NEAR(bee->object->LocalPosition().y, -0.6400f, 0.001f);
    EXPECT_NE(dungarees->parentVessel, peg) << "one coat to a peg";

    // The bee costume left this peg free, so the two coats have now changed places, and the
    // dungarees bring their own offset with them.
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
        // A piece that fell to the floor may have no vessel at all, so that is tested before the
        // vessel is asked for its kind.
        EXPECT_FALSE(cloth->parentVessel && cloth->parentVessel->Get<PetClothVes>()) << piece;
        // The refused piece must not push off the coat that hangs there either.
        EXPECT_EQ(CoatOn("PetRack07")->parentVessel, Find<PetClothVes>("PetRack07"));
    }
}

TEST_F(PetClothes, EveryPetWearsEachPieceDrawnForItAndASecondCoatPushesTheFirstOff) {
    OpenTheArea();
    for (const char* name : {"PetCat", "PetDog", "PetRabbit", "PetParrot"}) {
        const Ref<Animal_Ctrl> pet = Find<Animal_Ctrl>(name);
        const Ref<PetCloth> sailor = CoatOn("PetRack08"), cape = CoatOn("PetRack09");
        for (const Ref<PetCloth>& piece : {sailor, Find<PetCloth>("SunHat"), Find<PetCloth>("BowTie")}) {
            // Dropping the sounds so far makes the check below answer for this piece alone, not
            // for the one put on before it.
            TakeTrace();
            Dress(piece, name);
            ASSERT_TRUE(piece->parentVessel && piece->parentVessel->Get<PetClothSlotVes>()) << name << piece->attName;
            EXPECT_EQ(piece->parentVessel->object->GetInParent<Animal_Ctrl>(), pet);
            EXPECT_TRUE(Heard(Sound::PetArea_6));
            EXPECT_TRUE(IsShown(pet, piece->slotName)) << name << " " << piece->attName;
            // The same piece is drawn differently for each pet, so the picture's name joins the
            // pet's wardrobe and the piece's attName with a hash sign.
            EXPECT_EQ(pet->Ska->SlotPicture(piece->slotName).Name(), pet->wardrobe + "#" + piece->attName);
            EXPECT_FALSE(piece->Get<SpriteRenderer>()->IsEnabled()) << "worn, only the pet draws it";
        }

        // Taken before the cape goes on, because afterwards the sailor coat has already moved.
        const float wornAt = sailor->object->XY().x;
        Dress(cape, name);
        EXPECT_EQ(pet->Ska->SlotPicture(PetCloth::kBody).Id(), "xzyc_09");
        EXPECT_TRUE(IsShown(pet, PetCloth::kBody));
        Wait(1);
        EXPECT_NE(sailor->parentVessel, cape->parentVessel) << name << ": the first coat is pushed off";
        // The push grows with the pet's size. For a coat worn at x 10 on a pet of scale 1, it must
        // end left of 10 - 1.5 + 0.1 = 8.6.
        EXPECT_LT(sailor->object->XY().x, wornAt - 1.5f * pet->object->WorldScale().x + 0.1f) << "off to the left";
        // It falls on whatever lies there, and may be worn by a pet that stands there.
        EXPECT_EQ(sailor->Get<SpriteRenderer>()->IsEnabled(),
                  !(sailor->parentVessel && sailor->parentVessel->Get<PetClothSlotVes>()));

        // Everything back on its peg or shelf for the next pet.
        Carry(sailor, Find("PetRack08"));
        Carry(cape, Find("PetRack09"));
        // Let go 0.3 above the shelf's own position. All the pieces must be off this pet before
        // the next one is dressed, since the loop uses the same ones again.
        for (const char* piece : {"SunHat", "BowTie"}) Carry(piece, Find("PetShelf")->XY() + Vec2{0, 0.3f});
        Wait(0.5f);
        EXPECT_FALSE(IsShown(pet, PetCloth::kBody) || IsShown(pet, PetCloth::kHead) || IsShown(pet, PetCloth::kCollar))
            << name << ": undressed, nothing is left on it";
    }
}

TEST_F(PetClothes, AHatLetGoOnAPetsBodyIsNotWorn) {
    OpenTheArea();
    const Ref<PetCloth> hat = Find<PetCloth>("PartyHat");
    // Aimed at the body on purpose, where Dress would have chosen the hat's place.
    Give(hat, Find("PetDog/Dressing/CoatPlace"));
    Wait(1);
    EXPECT_FALSE(hat->parentVessel && hat->parentVessel->Get<PetClothSlotVes>());
    // Both slots are checked: the hat must neither be drawn as a coat nor jump up to the head.
    EXPECT_FALSE(IsShown(Find<Animal_Ctrl>("PetDog"), PetCloth::kBody));
    EXPECT_FALSE(IsShown(Find<Animal_Ctrl>("PetDog"), PetCloth::kHead));
}

TEST_F(PetClothes, AFingerOnAWornCoatTakesItOff) {
    OpenTheArea();
    const Ref<PetCloth> coat = CoatOn("PetRack03");
    const Ref<Animal_Ctrl> rabbit = Find<Animal_Ctrl>("PetRabbit");
    Dress(coat, "PetRabbit");
    ASSERT_TRUE(IsShown(rabbit, PetCloth::kBody));
    // The coat's own sprite is off at this point, yet the finger must get hold of the coat and not
    // of the rabbit underneath.
    Drag(coat, Find("PetRack03"));
    Wait(1);
    // A rabbit picked up by mistake would have been let go at the rack, and could have ended up in
    // a vessel.
    EXPECT_EQ(rabbit->parentVessel, Ref<Vessel>()) << "the rabbit stays where it was";
    EXPECT_FALSE(IsShown(rabbit, PetCloth::kBody));
    EXPECT_EQ(coat->parentVessel, Find<PetClothVes>("PetRack03"));
    EXPECT_TRUE(coat->Get<SpriteRenderer>()->IsEnabled());
}

}  // namespace
