/*
 * Plays the pets themselves: their answers to taps, to the teaser, to toys and to food. A reaction
 * is a clip on the pet's rig, and "moren" is the clip it idles in. The flags canClick, kaixin and
 * doumao say whether it takes a tap, is happy or is batting, so the tests check that they are
 * given back when a clip ends or is replaced. The Pets fixture opens the area first, while
 * PetsWrapped leaves it closed.
 */
#include "areas/pet_area/pets.h"
#include "areas/pet_area/food_box.h"
#include "core/sound/sounds/areas.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "interaction/vessel.h"
#include "play/play_test.h"

namespace {

class Pets : public PlayTest {
protected:
    Pets() {
        Enter("School", 1);
        Reveal("PetAreaCover");
        Tap("PetAreaCover");
        Wait(1.5f);
        Reveal("PetParrot");
        Wait(1.5f);
    }

    Ref<Animal_Ctrl> Pet(std::string_view name) const { return Find<Animal_Ctrl>(name); }
    std::string Clip(std::string_view pet) const { return Pet(pet)->Ska->Current(); }
    /// Holds the teaser with its feathers a little above `pet`'s head, for so long.
    void TeaseOver(std::string_view pet, float seconds) {
        const Ref<Object> teaser = Find("Teaser");
        // The feathers are not at the teaser's own position, so their offset is measured before it
        // is picked up.
        const Vec2 tip = Find("Teaser/RayPoint")->XY() - teaser->XY();
        Down("Teaser");
        // Taking off the offset puts the feathers, not the teaser, at the target. For a pet at (5,
        // -4) and an offset of (-1, 2), the teaser goes to (6, -3.4) and its feathers to (5,
        // -1.4).
        Move(Pet(pet)->object->XY() + Vec2(0, 2.6f) - tip);
        // The finger is still down on return, and the caller has to lift it with Up.
        Wait(seconds);
    }
};

// A pet and the sounds it may cry with when tapped. An empty list means that it must stay silent.
struct PetCase {
    const char* name;
    std::vector<SoundType> cries;
};

TEST_F(Pets, EachPetAnswersTapsAgainAndAgain) {
    const std::vector<PetCase> pets = {{"PetCat", {Sound::PetArea_3, Sound::PetArea_4}},
                                       {"PetDog", {Sound::PetArea_1, Sound::PetArea_2}},
                                       {"PetRabbit", {Sound::PetArea_5}},
                                       {"PetParrot", {}}};
    for (const PetCase& pet : pets) {
        SCOPED_TRACE(pet.name);
        for (int round = 0; round < 3; ++round) {
            TakeTrace();
            Tap(pet.name);
            const std::string reaction = Clip(pet.name);
            // Either of the two clips may answer a tap, so the one that came is kept for
            // comparison with the second tap.
            EXPECT_TRUE(reaction == "maimeng" || reaction == "kaixin") << reaction;
            EXPECT_TRUE(Reported("一楼宠物的点击次数"));
            // For the parrot's empty list this is false, which is just what the next check wants.
            const bool cried = std::ranges::any_of(pet.cries, [this](SoundType cry) { return Heard(cry); });
            EXPECT_EQ(cried, !pet.cries.empty()) << "each cries in its own voice, the parrot not at all";
            for (const PetCase& other : pets) {
                for (const SoundType cry : other.cries) {
                    // This compares pointers, not text. It works because both names come from the
                    // same list, where an entry's pointer equals only its own.
                    if (other.name != pet.name) {
                        EXPECT_FALSE(Heard(cry)) << "not in the voice of " << other.name;
                    }
                }
            }

            Wait(0.3f);
            Tap(pet.name);
            EXPECT_EQ(Clip(pet.name), reaction) << "a second tap waits for the first to end";
            WaitUntil([&] { return Clip(pet.name) == "moren"; }, 3);
            EXPECT_TRUE(Pet(pet.name)->canClick);
        }
    }
}

// A teased or happy reaction replaces the tap's clip, whose end would have given the taps back.
TEST_F(Pets, APetInterruptedByTheTeaserStillTakesTapsAfterwards) {
    Tap("PetDog");
    // Without this the test would prove nothing: the taps must be blocked when the teaser cuts in.
    ASSERT_FALSE(Pet("PetDog")->canClick);
    TeaseOver("PetDog", 0.3f);
    EXPECT_EQ(Clip("PetDog"), "kaixin");
    Up();
    Wait(2);
    EXPECT_EQ(Clip("PetDog"), "moren");
    ASSERT_TRUE(Pet("PetDog")->canClick);
    Tap("PetDog");
    EXPECT_NE(Clip("PetDog"), "moren");
}

TEST_F(Pets, TheTeaserKeepsTheCatBattingAndCheersTheOthers) {
    TeaseOver("PetCat", 0.2f);
    EXPECT_EQ(Find<Rig>("Teaser")->Current(), "dian");
    EXPECT_EQ(Clip("PetCat"), "doumao");
    EXPECT_TRUE(Pet("PetCat")->doumao);
    // Held on, the cat bats on: each time its two seconds are up it idles for a frame and bats again.
    for (int beat = 0; beat < 3; ++beat) {
        Wait(0.9f);
        // Only the happy clip is ruled out, and batting is not demanded, since the check may fall
        // on the one idle frame. The three waits add up to 2.7 seconds, so the two seconds run out
        // on the way.
        EXPECT_NE(Clip("PetCat"), "kaixin");
        EXPECT_TRUE(Pet("PetCat")->doumao);
    }
    Up();
    EXPECT_EQ(Find<Rig>("Teaser")->Current(), "moren");

    // Far above the rabbit, the feathers still reach it.
    const Ref<Object> teaser = Find("Teaser");
    const Vec2 tip = Find("Teaser/RayPoint")->XY() - teaser->XY();
    Down("Teaser");
    // Nearly twice the 2.6 that TeaseOver uses.
    Move(Pet("PetRabbit")->object->XY() + Vec2(0, 5) - tip);
    Wait(0.2f);
    EXPECT_EQ(Clip("PetRabbit"), "kaixin");
    EXPECT_FALSE(Pet("PetRabbit")->doumao);
    Up();
    // With the 0.2 seconds above this makes 1.7, still within the two. The 0.6 that follows brings
    // it to 2.3, past them.
    Wait(1.5f);
    EXPECT_TRUE(Pet("PetRabbit")->kaixin) << "happy for two seconds, however short its clip";
    Wait(0.6f);
    EXPECT_EQ(Clip("PetRabbit"), "moren");
    EXPECT_TRUE(Pet("PetRabbit")->canClick);
}

TEST_F(Pets, AToyHeldOverAPetMakesItHappy) {
    Down("PetBall");
    Move(Pet("PetParrot")->object->XY() + Vec2(0, 3));
    Wait(0.2f);
    EXPECT_EQ(Clip("PetParrot"), "kaixin");
    EXPECT_TRUE(Pet("PetParrot")->kaixin);
    Up();
}

TEST_F(Pets, AFoodBoxFeedsAPetAgainAndAgain) {
    const Ref<ClickPetFood> box = Find<ClickPetFood>("FishBox");
    // Going round more than once shows that the box, the fish and the cat are all ready again
    // after a meal.
    for (int meal = 0; meal < 3; ++meal) {
        SCOPED_TRACE(meal);
        Tap("FishBox");
        ASSERT_TRUE(box->isOpened);
        EXPECT_FALSE(box->closed_Obj->IsShown());
        EXPECT_FALSE(box->Get<Collider>()->IsEnabled()) << "an open box takes no more taps";
        const Ref<Goods> fish = Find<Goods>("FishBox/Opened/Food");
        ASSERT_TRUE(fish->object->IsShown());

        TakeTrace();
        Carry(fish, "PetCat/mouthVes");
        EXPECT_EQ(Clip("PetCat"), "chi");
        // Either eating sound will do.
        EXPECT_TRUE(Heard(Sound::PetArea_9) || Heard(Sound::PetArea_10));
        Wait(0.9f);
        // The fish may be hidden already or still shrinking, so it fails only if it is both shown
        // and larger than a tenth.
        EXPECT_FALSE(fish->object->IsShown() && fish->object->WorldScale().x > 0.1f) << "eaten up, not kept";

        WaitUntil([&] { return !box->isOpened; }, 4);
        EXPECT_TRUE(fish->object->IsUnder(box->opened_Obj)) << "back in the box, which closes over it";
        EXPECT_FALSE(fish->object->IsShown());
        EXPECT_TRUE(box->Get<Collider>()->IsEnabled());
        EXPECT_EQ(Clip("PetCat"), "moren");
    }
}

TEST_F(Pets, TheGreensCrateHoldsOneOfItsGreens) {
    const Ref<ClickPetFood> crate = Find<ClickPetFood>("GreensBox");
    // Hidden things are counted too, because the crate is still closed here.
    ASSERT_EQ(crate->opened_Obj->GetAllInChildren<Goods>(Hidden::Include).size(), 1u);
    Tap("GreensBox");
    const Ref<Goods> greens = crate->opened_Obj->GetInChildren<Goods>();
    ASSERT_TRUE(greens);
    Carry(greens, "PetRabbit/mouthVes");
    EXPECT_EQ(Clip("PetRabbit"), "chi");
    WaitUntil([&] { return !crate->isOpened; }, 4);
    // The eaten greens are back, with none lost and none added.
    EXPECT_EQ(crate->opened_Obj->GetAllInChildren<Goods>(Hidden::Include).size(), 1u);
}

// A fixture of its own, because the constructor of Pets has already opened the area.
class PetsWrapped : public PlayTest {
protected:
    PetsWrapped() { Enter("School", 1); }
};

TEST_F(PetsWrapped, TheAreaTakesNoTouchUntilItIsOpened) {
    const std::vector<const char*> area = {"PetCat",  "PetDog", "PetRabbit", "PetParrot",
                                           "FishBox", "Teaser", "PetBall"};
    for (const char* name : area) EXPECT_FALSE(Find<Collider>(name)->IsEnabled()) << name;
    Reveal("PetAreaCover");
    Tap("PetAreaCover");
    Wait(1.5f);
    // The same list as before the tap, so each collider is seen both off and on.
    for (const char* name : area) EXPECT_TRUE(Find<Collider>(name)->IsEnabled()) << name;
}

}  // namespace
