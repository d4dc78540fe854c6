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
#include "interaction/touch_item.h"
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
    /// Where the tool's stream leaves it.
    Vec2 Spout(const std::string& tool) const { return Find<Particles>(tool)->object->XY(); }
    /// Picks the tool up and brings its spout to `spout`, still held.
    void BringTheSpoutTo(const std::string& tool, Vec2 spout) {
        Down(tool);
        Wait(0.2f);
        MoveBy(spout - Spout(tool), 0.3f);
    }
    void Sow(std::initializer_list<std::string_view> plots) {
        for (const std::string_view plot : plots) {
            Land(plot)->createFlowerType = FlowerType::aa;
            Land(plot)->CreatFlower(FlowerStates::seeding);
        }
    }

    /// Grows a plant on the plot to flower at once, by the plot's own steps.
    Ref<Object> Grow(std::string_view plot) {
        const auto land = Land(plot);
        if (land->createFlowerType == FlowerType::nothing) land->createFlowerType = FlowerType::bb;
        for (const FlowerStates step : {FlowerStates::seeding, FlowerStates::growing, FlowerStates::grown})
            land->CreatFlower(step);
        return GrownPlant(land);
    }
    /// Carries an item and lets go of it with its foot at `at`.
    void LetGoWithItsFootAt(const std::string& item, Vec2 at) {
        Down(item);
        Move(at - Vec2(Find<TouchItem>(item)->offset.xy()), 0.4f);
        Up();
        Wait(1);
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

TEST_F(Garden, WaterFallsFromTheSpoutOntoTheBedBelowItHoweverTheCanIsHeld) {
    InTheYard();
    Sow({"FlowerBed1", "FlowerBed2", "FlowerBed3"});
    const Rect first = Find("FlowerBed1")->Get<Collider>()->Bounds(),
               middle = Find("FlowerBed2")->Get<Collider>()->Bounds();

    // High over the end of the middle bed, clear of its seedling: the drops fall all the way onto the bed, and its
    // seedling grows, and no other.
    BringTheSpoutTo("WateringCan", {middle.max.x - 0.15f, middle.max.y + 2.5f});
    Wait(0.6f);
    float lowest = INFINITY;
    for (const Particle& drop : Find<Particles>("WateringCan")->live) lowest = std::min(lowest, drop.position.y);
    EXPECT_NEAR(lowest, middle.max.y, 0.25f) << "where the drops end";
    Wait(kOneReport - 0.6f);
    Up();
    Wait(0.3f);
    EXPECT_EQ(Land("FlowerBed2")->nowStates, FlowerStates::growing);
    EXPECT_EQ(Land("FlowerBed1")->nowStates, FlowerStates::seeding);
    EXPECT_EQ(Land("FlowerBed3")->nowStates, FlowerStates::seeding);

    // Held by its body over the middle bed, with the spout over the end of the first: the first takes the water.
    BringTheSpoutTo("WateringCan", {first.max.x - 0.2f, first.max.y + 1});
    EXPECT_GT(Find("WateringCan")->XY().x, middle.min.x) << "the can's body is over the middle bed";
    Wait(kOneReport);
    Up();
    Wait(0.3f);
    EXPECT_EQ(Land("FlowerBed1")->nowStates, FlowerStates::growing);
    EXPECT_EQ(Land("FlowerBed3")->nowStates, FlowerStates::seeding);

    // And the roof's can, held high over a planter, sows it.
    OnTheRoof();
    const Rect planter = Find("Planter2")->Get<Collider>()->Bounds();
    BringTheSpoutTo("RoofCan", {planter.Center().x, planter.max.y + 3});
    Wait(kOneReport);
    Up();
    EXPECT_EQ(Land("Planter2")->nowStates, FlowerStates::seeding);
    EXPECT_EQ(Land("Planter1")->nowStates, FlowerStates::nothing);
    EXPECT_EQ(Land("Planter3")->nowStates, FlowerStates::nothing);
}

TEST_F(Garden, AToolLetGoOnABedStandsBehindItAndWhatGrowsThere) {
    // Let go over the bed or on its face, a tool stands at the back of the bed, and the bed's front and its flower
    // stay in front of it.
    struct Case {
        bool roof;
        std::string tool, plot;
        bool onTheFace;
    };
    const Case cases[] = {
        {false, "TulipSeeds", "FlowerBed2", false}, {false, "WateringCan", "FlowerBed2", true},
        {false, "Manure", "FlowerBed3", true},      {true, "RoofCan", "Planter1", false},
        {true, "RoofCan", "Planter2", true},        {true, "FlowerFood", "Planter3", true},
    };
    for (const auto& [roof, tool, plot, onTheFace] : cases) {
        roof ? OnTheRoof() : InTheYard();
        Reveal(plot);
        const Ref<Object> bed = Find(plot), flower = Grow(plot);
        const Rect face = bed->Get<Collider>()->Bounds();
        const Vec2 foot =
            onTheFace ? Vec2(face.Center().x + 0.4f, face.Center().y) : Vec2(face.min.x + 0.5f, face.max.y + 1);
        LetGoWithItsFootAt(tool, foot);
        const Ref<Object> item = Find(tool);
        const std::string where = fmt::format("{} let go {} {}", tool, onTheFace ? "on the face of" : "over", plot);
        EXPECT_NEAR(item->XY().x, foot.x, 0.05f) << where;
        EXPECT_TRUE(face.Contains(item->XY())) << where << ": stands in the bed, at y " << item->XY().y;
        EXPECT_GT(item->Position().z, bed->Position().z) << where << ": in front of the bed";
        EXPECT_TRUE(flower->IsUnder(bed)) << "the flower is drawn with its bed";
    }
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
