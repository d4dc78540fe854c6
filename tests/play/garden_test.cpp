#include "areas/garden/flower_pickers.h"
#include "areas/garden/garden_flower.h"
#include "areas/garden/garden_tools.h"
#include "areas/garden/sprinkle_shaker.h"
#include "core/rooms/my_global.h"
#include "core/sound/audio_manager.h"
#include "core/sound/sounds/areas.h"
#include "core/sound/sounds/shared.h"
#include "engine/particles/particles.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "interaction/food/pouring.h"
#include "play/play_test.h"

namespace {

/// The two gardens: the yard's beds, sown from seed packets, and the roof's planters, which one watering can does it
/// all for.
class Garden : public PlayTest {
protected:
    void InTheYard() {
        Enter("AnimalHospital");
        Reveal("FlowerBed2");
    }
    void OnTheRoof() {
        Enter("School", 4);
        Reveal("Trowel");
    }

    /// Picks the tool up and holds its spout over the middle of `target` for so long.
    void HoldOver(const std::string& tool, const Target& target, float seconds) {
        Down(tool);
        Wait(0.2f);
        const Vec2 spout = Find(tool)->Child("HitColl")->Get<Collider>()->Bounds().Center();
        MoveBy(target.Resolve()->Get<Collider>()->Bounds().Center() - spout, 0.3f);
        Wait(seconds);
        Up();
        Wait(0.3f);
    }
    /// Long enough for two looks under the spout.
    static constexpr float kOneReport = 1.1f;

    Ref<FlowerLand> Land(std::string_view name) const { return Find<FlowerLand>(name); }
    /// The plant that stands on a plot, once its first clip is over and it can be picked.
    Ref<Object> GrownPlant(Ref<FlowerLand> land) {
        Wait(1.5f);
        return land->createdFlower;
    }
    /// Whether the sound still rings out, and has not just been started and heard.
    static bool Sounding(SoundType sound) {
        return std::ranges::any_of(AudioManager::Instance()->SourceItems, [&](const Ref<AudioSourceItem>& player) {
            return player->audioSource->IsPlaying() && player->audioname == EnumName(sound);
        });
    }
    /// The garden's own sounds of growth heard since the last trace, in order.
    std::vector<std::string> GrowthSounds() {
        std::vector<std::string> heard;
        for (const std::string& sound : TakeTrace().sounds)
            if (sound == EnumName(Sound::grow) || sound == EnumName(Sound::flower)) heard.push_back(sound);
        return heard;
    }
    int Picked(std::string_view kind) const {
        int count = 0;
        for (const Ref<Object>& item : MyGlobal::Instance()->ActiveScene_Tf()->Children())
            count += item->IsShown() && item->Name() == "Picked_" + std::string(kind);
        return count;
    }
};

TEST_F(Garden, AYardBedGoesFromSeedToFlowerAndIsFreeTheMomentTheFlowerIsPicked) {
    InTheYard();
    const auto bed = Land("FlowerBed1");

    HoldOver("TulipSeeds", bed, kOneReport);
    EXPECT_EQ(bed->nowStates, FlowerStates::seeding);
    EXPECT_EQ(bed->createFlowerType, FlowerType::aa);
    EXPECT_TRUE(Heard(Sound::seeding));
    EXPECT_TRUE(Heard(Sound::saYuShi));
    EXPECT_FALSE(Sounding(Sound::saYuShi)) << "the packet's rustle stops when it is put down";
    EXPECT_EQ(bed->createdFlower->Name(), "Seeding");

    TakeTrace();
    HoldOver("WateringCan", bed->createdFlower, kOneReport);
    EXPECT_EQ(bed->nowStates, FlowerStates::growing);
    EXPECT_EQ(bed->createdFlower->Name(), "growing_aa");
    EXPECT_TRUE(Heard(Sound::grow));

    HoldOver("Manure", bed->createdFlower, kOneReport);
    EXPECT_EQ(bed->nowStates, FlowerStates::grown);
    Tap(bed->createdFlower);
    EXPECT_EQ(bed->nowStates, FlowerStates::grown) << "not picked while it is still opening";
    const Ref<Object> flower = GrownPlant(bed);
    ASSERT_EQ(flower->Name(), "grown_aa");

    TakeTrace();
    Down(flower);
    WaitFrames(3);
    EXPECT_EQ(bed->nowStates, FlowerStates::nothing) << "free at once";
    EXPECT_EQ(bed->createFlowerType, FlowerType::nothing);
    EXPECT_FALSE(flower->IsShown());
    EXPECT_TRUE(Heard(Sound::grow));
    MoveBy({-3, 1});
    Up();
    Wait(1.2f);
    EXPECT_FALSE(flower) << "gone a second later";
    EXPECT_EQ(Picked("aa"), 3) << "one in the hand and two more round the bed";

    HoldOver("DaisySeeds", bed, kOneReport);
    EXPECT_EQ(bed->nowStates, FlowerStates::seeding) << "sown again";
    EXPECT_EQ(bed->createFlowerType, FlowerType::cc);
}

TEST_F(Garden, AYardToolThatDoesNotFitTheStepChangesNothing) {
    InTheYard();
    const auto bed = Land("FlowerBed2");

    HoldOver("WateringCan", bed, kOneReport);
    HoldOver("Manure", bed, kOneReport);
    EXPECT_EQ(bed->nowStates, FlowerStates::nothing) << "water and manure are for plants";
    EXPECT_FALSE(Heard(Sound::grow));

    HoldOver("BallFlowerSeeds", bed, kOneReport);
    const Ref<Object> seedling = bed->createdFlower;
    HoldOver("Manure", seedling, kOneReport);
    EXPECT_EQ(bed->nowStates, FlowerStates::seeding) << "a seedling needs water first";
    EXPECT_EQ(bed->createdFlower, seedling);
    EXPECT_FALSE(seedling->GetInChildren<Rig>()->IsPlaying()) << "a seedling perks up once, then stands still";

    // More seeds of another kind keep the seedling, and change what it grows into.
    TakeTrace();
    HoldOver("StarFlowerSeeds", bed, kOneReport);
    EXPECT_EQ(bed->createdFlower, seedling);
    EXPECT_EQ(bed->createFlowerType, FlowerType::bb);
    EXPECT_FALSE(Heard(Sound::seeding));
    HoldOver("WateringCan", seedling, kOneReport);
    EXPECT_EQ(bed->createdFlower->Name(), "growing_bb");
}

TEST_F(Garden, TheRoofCanSowsTheKindsInTurnAndBringsAPlantOnOneStepARest) {
    OnTheRoof();
    const auto planter = Land("Planter1");

    TakeTrace();
    HoldOver("RoofCan", planter, kOneReport);
    EXPECT_EQ(planter->nowStates, FlowerStates::seeding);
    EXPECT_EQ(planter->createFlowerType, FlowerType::qiu) << "the first kind of the run";
    EXPECT_EQ(GrowthSounds(), (std::vector<std::string>{"grow", "flower"}));
    planter->CreatFlower(FlowerStates::grown);
    WaitFrames(2);
    EXPECT_EQ(GrowthSounds(), (std::vector<std::string>{"flower"})) << "a step that does not fit";

    // Held on over the seedling: it grows at the first look, and flowers only after the can has rested.
    Down("RoofCan");
    Wait(0.2f);
    const Vec2 spout = Find("RoofCan/HitColl")->Get<Collider>()->Bounds().Center();
    MoveBy(planter->createdFlower->Get<Collider>()->Bounds().Center() - spout, 0.3f);
    float grewAt = -1, floweredAt = -1;
    for (float t = 0; t < 5 && floweredAt < 0; t += 0.05f) {
        Wait(0.05f);
        if (grewAt < 0 && planter->nowStates == FlowerStates::growing) grewAt = t;
        if (planter->nowStates == FlowerStates::grown) floweredAt = t;
    }
    Wait(1.5f);
    Up();
    ASSERT_GE(grewAt, 0);
    ASSERT_GE(floweredAt, 0);
    EXPECT_GE(floweredAt - grewAt, 1) << "a step, a rest, a step";
    EXPECT_EQ(planter->createdFlower->Name(), "grown_qiu");
    // Growing rings once and chimes twice, flowering chimes twice; the flower under the can on its planter takes no
    // more water, and the planter under it none at all.
    EXPECT_EQ(GrowthSounds(), (std::vector<std::string>{"grow", "flower", "flower", "flower", "flower"}));

    const Ref<Object> flower = GrownPlant(planter);
    Drag(flower, Vec2{Find("Planter2")->XY() + Vec2(0, 2)});
    EXPECT_EQ(planter->nowStates, FlowerStates::nothing);
    Wait(0.5f);
    EXPECT_EQ(Picked("qiu"), 2) << "one in the hand and one more";

    // The next kinds come in turn, whichever planter is sown.
    HoldOver("RoofCan", Find("Planter3"), kOneReport);
    HoldOver("RoofCan", Find("Planter2"), kOneReport);
    HoldOver("RoofCan", planter, kOneReport);
    EXPECT_EQ(Land("Planter3")->createFlowerType, FlowerType::aa);
    EXPECT_EQ(Land("Planter2")->createFlowerType, FlowerType::bb);
    EXPECT_EQ(planter->createFlowerType, FlowerType::cc);
    planter->ResetLand();
    planter->CreatFlower(FlowerStates::seeding);
    EXPECT_EQ(planter->createFlowerType, FlowerType::qiu) << "and round again";

    TakeTrace();
    HoldOver("RoofCan", Find("Planter2"), kOneReport);
    EXPECT_EQ(Land("Planter2")->nowStates, FlowerStates::growing) << "the seedling, not its planter, took the water";
}

TEST_F(Garden, EachPlantAnswersOnlyToItsOwnGarden) {
    InTheYard();
    const auto bed = Land("FlowerBed3");
    bed->createFlowerType = FlowerType::bb;
    for (const FlowerStates step : {FlowerStates::seeding, FlowerStates::growing, FlowerStates::grown})
        bed->CreatFlower(step);
    const Ref<Object> yardFlower = GrownPlant(bed);
    Wait(4);
    EXPECT_TRUE(yardFlower->GetInChildren<Rig>()->IsPlaying()) << "a flower sways on";
    EXPECT_TRUE(yardFlower->Get<Aut_Flower>()->flowerLand);
    EXPECT_FALSE(yardFlower->Get<UL_Flower>()->flowerLand);
    EXPECT_TRUE(yardFlower->Get<Aut_DragToCreate>());
    EXPECT_FALSE(yardFlower->Get<UL_DragToCreateFlowers>()) << "the roof's picker is given up";

    OnTheRoof();
    const auto planter = Land("Planter3");
    for (const FlowerStates step : {FlowerStates::seeding, FlowerStates::growing, FlowerStates::grown})
        planter->CreatFlower(step);
    const Ref<Object> roofFlower = GrownPlant(planter);
    EXPECT_TRUE(roofFlower->Get<UL_Flower>()->flowerLand);
    EXPECT_FALSE(roofFlower->Get<Aut_DragToCreate>());
    EXPECT_TRUE(roofFlower->Get<UL_DragToCreateFlowers>());
}

TEST_F(Garden, TheShakerTipsAndSprinklesWhileItIsHeld) {
    OnTheRoof();
    const auto shaker = Find<UL_DragRotateFood>("FlowerFood");
    Down(shaker);
    MoveBy({-2, 2});
    Wait(0.4f);
    EXPECT_NEAR(shaker->object->Angle(), shaker->rotateZ, 0.5f);
    EXPECT_FALSE(shaker->Gaizi->IsShown());
    EXPECT_TRUE(shaker->dragShowPart->IsEmitting());
    EXPECT_TRUE(Heard(Sound::saYuShi));

    Up();
    Wait(0.2f);
    EXPECT_FALSE(Sounding(Sound::saYuShi));
    EXPECT_TRUE(shaker->Gaizi->IsShown());
    EXPECT_FALSE(shaker->dragShowPart->IsEmitting());
}

}  // namespace
