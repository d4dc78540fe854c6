/*
 * Plays the things a pet can be put on or in: the scale, the slide, the house and the toy box. The
 * fixture opens the area first, because its pets and toys take no touch before that. Most tests
 * let a pet go above a place through PutOn, then read its parentVessel to see who holds it and its
 * rig, position or CanTouch to see what the place does to it.
 */
#include <regex>

#include "areas/pet_area/pet_area_cover.h"
#include "areas/pet_area/pet_places.h"
#include "areas/pet_area/pets.h"
#include "core/sound/sounds/areas.h"
#include "engine/graphics/text.h"
#include "engine/rig/rig.h"
#include "play/play_test.h"

namespace {

class PetProps : public PlayTest {
protected:
    PetProps() {
        Enter("School", 1);
        Reveal("PetAreaCover");
        Tap("PetAreaCover");
        Wait(OpenLockArea::kOpenSeconds + 0.2f);
    }

    Ref<Animal_Ctrl> Pet(std::string_view name) const { return Find<Animal_Ctrl>(name); }
    /// Lets a pet go with its feet just above a place.
    void PutOn(std::string_view pet, std::string_view place, Vec2 above = {0, 0.3f}) {
        Carry(Pet(pet), Find(place)->XY() + above);
        // This short wait counts towards the timings in the tests below.
        Wait(0.1f);
    }
};

TEST_F(PetProps, TheScaleWeighsEachPetPutOnItAndReadsNothingOnceItIsOff) {
    const Ref<AnimalVessel> scale = Find<AnimalVessel>("PetScale");
    EXPECT_EQ(scale->curText->text, AnimalVessel::kEmpty);
    for (const char* pet : {"PetCat", "PetDog", "PetParrot"}) {
        // The scale needs a higher drop than the default 0.3.
        PutOn(pet, "PetScale", {0, 1.2f});
        ASSERT_EQ(Pet(pet)->parentVessel, scale) << pet;
        const std::string reading = scale->curText->text;
        // The whole text has to match, so "7.05" and "12.40" pass while "7.5" or an empty reading
        // fails. It also makes sure that stof below gets a number.
        ASSERT_TRUE(std::regex_match(reading, std::regex(R"(\d{1,2}\.\d\d)"))) << reading;
        EXPECT_GE(std::stof(reading), 7.0f);
        EXPECT_LE(std::stof(reading), 20.0f);
        Carry(Pet(pet), Vec2{scale->object->XY().x - 2.5f, -4.2f});
        EXPECT_EQ(scale->curText->text, AnimalVessel::kEmpty) << "taken off, the scale reads nothing";
    }
}

TEST_F(PetProps, APetOnTheSlideWaitsOnTopThenSlidesDownOutOfReach) {
    const Ref<AnimalHuaTiVessel> slide = Find<AnimalHuaTiVessel>("PetSlide");
    // The slide's first child marks the top, in the same local space the dog's position is read in
    // once the slide holds it.
    const float top = slide->Child(0)->LocalPosition().y;
    const Ref<Animal_Ctrl> dog = Pet("PetDog");
    PutOn("PetDog", "PetSlide/Top");
    ASSERT_EQ(dog->parentVessel, slide);
    EXPECT_FALSE(dog->CanTouch());
    // With the wait in PutOn this is about 0.3 seconds after the dog was let go.
    Wait(0.2f);
    EXPECT_NEAR(dog->object->LocalPosition().y, top, 0.05f) << "it sits on top for a moment";
    Wait(1.5f);
    EXPECT_NEAR(dog->object->LocalPosition().y, top - 3.21f, 0.001f);
    EXPECT_NEAR(dog->object->LocalPosition().x, slide->Child(0)->LocalPosition().x, 0.001f) << "straight down";
    EXPECT_TRUE(dog->CanTouch());
}

TEST_F(PetProps, APetPushedOffTheSlideOnItsWayDownCanStillBePickedUp) {
    const Ref<Animal_Ctrl> cat = Pet("PetCat");
    PutOn("PetCat", "PetSlide/Top");
    // About 0.8 seconds in, the cat has left the top but not reached the foot, so it is still out
    // of reach when the rabbit pushes it off.
    Wait(0.7f);
    PutOn("PetRabbit", "PetSlide/Top");
    EXPECT_NE(cat->parentVessel, Find<AnimalHuaTiVessel>("PetSlide"));
    // Long enough for the slide to have ended, had the cat stayed on it. The push must give the
    // touch back in its place.
    Wait(1.5f);
    EXPECT_TRUE(cat->CanTouch());
}

TEST_F(PetProps, PetsPushedOffTheSlidesFootOneAfterAnotherStandClearOfEachOtherAndOfTheNext) {
    const std::vector<std::string> pets = {"PetCat", "PetDog", "PetRabbit", "PetParrot"};
    for (const std::string& pet : pets) {
        PutOn(pet, "PetSlide/Top");
        // Each pet reaches the foot before the next arrives, so it is pushed off from there and
        // not on its way down.
        Wait(2);
    }
    ASSERT_EQ(Pet("PetParrot")->parentVessel, Find<AnimalHuaTiVessel>("PetSlide"));
    for (size_t a = 0; a < pets.size(); ++a) {
        EXPECT_TRUE(Pet(pets[a])->CanTouch()) << pets[a];
        // Starting at a + 1 compares each pair once, six pairs for four pets.
        for (size_t b = a + 1; b < pets.size(); ++b) {
            EXPECT_GT(std::abs(Pet(pets[a])->object->XY().x - Pet(pets[b])->object->XY().x), 1.2f)
                << pets[a] << " stands on " << pets[b];
        }
    }
}

TEST_F(PetProps, APetInTheHouseShowsOnlyThroughItsWindow) {
    const Ref<Animal_Ctrl> rabbit = Pet("PetRabbit");
    PutOn("PetRabbit", "PetHouse", {0, 1});
    ASSERT_EQ(rabbit->parentVessel, Find<PetVes>("PetHouse"));
    EXPECT_EQ(rabbit->Ska->maskInteraction, MaskInteraction::Inside);
    Carry(rabbit, Find("PetHouse")->XY() + Vec2{1.7f, -1.4f});
    EXPECT_EQ(rabbit->parentVessel, Ref<Vessel>());
    // The mask has to go when the pet leaves, or it would be drawn only where a mask lies.
    EXPECT_EQ(rabbit->Ska->maskInteraction, MaskInteraction::None);
}

TEST_F(PetProps, TheToyBoxTakesThePetsToysAndNothingElse) {
    const Ref<PetToyVes> box = Find<PetToyVes>("PetToyBox");
    Carry("PetBall", box);
    Wait(0.1f);
    EXPECT_EQ(Find<Goods>("PetBall")->parentVessel, box);
    EXPECT_TRUE(Heard(Sound::PetArea_11));
    // The ball's sound was heard just now and would spoil the check after the loop.
    TakeTrace();
    for (const char* other : {"Teaser", "PartyHat"}) {
        Carry(other, box);
        Wait(0.5f);
        EXPECT_NE(Find<Goods>(other)->parentVessel, box) << other;
    }
    EXPECT_FALSE(Heard(Sound::PetArea_11));
}

}  // namespace
