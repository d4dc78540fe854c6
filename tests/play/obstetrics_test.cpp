/*
 * Plays the maternity ward from the birth to the cots: a mother-to-be is laid on the delivery bed
 * and a baby appears, and babies are then carried, fed, dressed and put to sleep until three full
 * cots send the angel flying. The fixture enters the ward before a test's body runs. Births are
 * found by comparison: a test keeps the list from `Babies()` before the mother lies down, and
 * `Newborn` picks out what has been added. The waits for a birth are built from the bed's own
 * constants, so they follow a change of those.
 */
#include "characters/character.h"
#include "characters/dressing/clothes_slot.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "hospital/obstetrics/angel.h"
#include "hospital/obstetrics/baby.h"
#include "hospital/obstetrics/delivery_bed.h"
#include "play/play_test.h"

namespace {

class Obstetrics : public PlayTest {
protected:
    Obstetrics() { Enter("MiniWorld"); }

    static std::vector<Ref<CharaBaoBao>> Babies() { return Scene::FindAll<CharaBaoBao>(); }

    /// The one baby that has come since `before`.
    static Ref<CharaBaoBao> Newborn(const std::vector<Ref<CharaBaoBao>>& before) {
        Ref<CharaBaoBao> born;
        for (const Ref<CharaBaoBao>& baby : Babies()) {
            if (!Contains(before, baby)) {
                // A second newcomer fails the test but the search goes on, so the last one found
                // is returned; with none, the result is an empty reference.
                EXPECT_FALSE(born) << "more than one baby was born";
                born = baby;
            }
        }
        return born;
    }

    bool HeardACry() const {
        return std::ranges::any_of(
            std::array{"dragBaby1", "dragBaby2", "dragBaby3", "dragBaby4", "dragBaby5", "dragBaby6"},
            [this](const char* cry) { return Heard(cry); });
    }

    static std::string Face(Ref<Object> baby) { return baby->Get<CharaBaoBao>()->BabyHeadSpine->Current(); }
};

TEST_F(Obstetrics, AMotherToBeGivesBirthAboveTheBedAndTheNextPatientPushesOutTheMotherNeverTheBaby) {
    const auto bed = Find<ErKeBedVessel>("DeliveryBed");
    Bring("Mao", Vec2(Find("MaternityRail2")->XY().x, -4));
    Give("Erkeyi3", "Mao/Body/HitBodyPoint");
    const Ref<Character> mother = Find<Character>("Mao");
    // The birth hangs on the outfit: Lu, in everyday clothes, lies on the same bed further down
    // and has no baby.
    ASSERT_EQ(mother->setClothes->clothesName, "Erkeyi3");

    const auto before = Babies();
    Carry("Mao", "DeliveryBed");
    Wait(0.5f);
    ASSERT_EQ(bed->GetLastGoods(), mother);
    // Until the birth her collider is off, so a finger cannot lift her; it must be on again
    // afterwards.
    EXPECT_FALSE(mother->this_Coll2D()->IsEnabled());
    EXPECT_EQ(bed->ShowScreen->Current(), "dong");
    // The delay and the growing, with 0.2 s to spare: any earlier and the baby could still be
    // short of full size.
    Wait(ErKeBedVessel::kBirthDelaySeconds + ErKeBedVessel::kGrowSeconds + 0.2f);
    const Ref<CharaBaoBao> baby = Newborn(before);
    ASSERT_TRUE(baby);
    EXPECT_TRUE(mother->this_Coll2D()->IsEnabled());
    EXPECT_NEAR(baby->object->LocalScale().x, 1, 1e-3f);
    // 1.1 to the right of the bed and 3 above it.
    EXPECT_NEAR(baby->object->XY().x, bed->object->XY().x + 1.1f, 1e-3f);
    EXPECT_NEAR(baby->object->XY().y, bed->object->XY().y + 3, 1e-3f);
    EXPECT_FALSE(baby->parentVessel);
    EXPECT_EQ(bed->itemCount, 1);

    // Carried about, it keeps its size; and the bed still holds its mother alone.
    Carry(baby->object, Vec2(bed->object->XY().x + 2, -4.3f));
    Wait(1);
    EXPECT_TRUE(HeardACry());
    EXPECT_NEAR(baby->object->LocalScale().x, 1, 1e-3f);
    EXPECT_EQ(bed->GetLastGoods(), mother);

    // Someone in an everyday outfit has no baby, and takes the mother's place.
    const Vec3 babyAt = baby->object->Position();
    Bring("Lu", "DeliveryBed");
    Wait(ErKeBedVessel::kBirthDelaySeconds + ErKeBedVessel::kGrowSeconds + 0.5f);
    EXPECT_EQ(bed->GetLastGoods(), Find<Character>("Lu"));
    EXPECT_EQ(bed->itemCount, 1);
    EXPECT_FALSE(mother->parentVessel == bed);
    // Compared exactly: making room for Lu must not shift the baby at all.
    EXPECT_EQ(baby->object->Position(), babyAt);
    EXPECT_EQ(Babies().size(), before.size() + 1);

    // Two patients wear the bed out, as they do every machine; and it wakes whoever gets up.
    Carry("Lu", Vec2(bed->object->XY().x - 3, -4));
    Wait(0.5f);
    EXPECT_EQ(bed->ShowScreen->Current(), "moren");
    EXPECT_TRUE(Contains(Events(), "XLErC损坏的次数"));
}

TEST_F(Obstetrics, AMotherTakenOutBeforeTheBirthStillGetsHerBabyAndCanBeCarriedAgain) {
    const auto bed = Find<ErKeBedVessel>("DeliveryBed");
    Bring("Mao", Vec2(Find("MaternityRail2")->XY().x, -4));
    Give("Erkeyi3", "Mao/Body/HitBodyPoint");
    const auto before = Babies();
    Carry("Mao", "DeliveryBed");
    ASSERT_EQ(bed->GetLastGoods(), Find<Goods>("Mao"));
    // Her own collider is off until the birth, so she is taken out by a second patient.
    Bring("Lu", "DeliveryBed");
    ASSERT_EQ(bed->GetLastGoods(), Find<Goods>("Lu"));
    // The birth runs its course though she no longer lies on the bed, and her collider must come
    // back on with it, or she could not be picked up again.
    Wait(ErKeBedVessel::kBirthDelaySeconds + ErKeBedVessel::kGrowSeconds + 0.2f);
    EXPECT_TRUE(Newborn(before));
    EXPECT_TRUE(Find<Character>("Mao")->this_Coll2D()->IsEnabled());
}

TEST_F(Obstetrics, ABabyCriesEatsIsDressedAndSleepsAndThreeFullCotsBringTheAngel) {
    const Ref<Object> baby = Find("bao2");
    const Vec2 floor(Find("Cot1")->XY().x - 2, -4.3f);
    Reveal(baby);
    Down(baby);
    EXPECT_EQ(Face(baby), "ku");
    Move(floor);
    Up();
    Wait(1);
    EXPECT_TRUE(HeardACry());

    Give("MilkBottle", "bao2/Mouth");
    // The face is read 0.3 s and 0.8 s after the bottle is given, on either side of the end of the
    // munching; by 3.3 s the bottle must be back in its place.
    Wait(0.3f);
    EXPECT_EQ(Face(baby), "chi");
    Wait(0.5f);
    EXPECT_EQ(Face(baby), "moren") << "back as soon as the munching has ended";
    Wait(2.5f);
    EXPECT_EQ(Find("MilkBottle")->Get<Goods>()->parentVessel, Find<Vessel>("BabyThings"));

    const auto clothes = Find<BaobaoClothesVessel>("bao2/ClothVessel");
    Carry("DuckRomper", baby);
    Wait(1);
    ASSERT_EQ(clothes->GetLastGoods(), Find<Goods>("DuckRomper"));
    // A worn romper takes no touch. The next one pushes it out to the left of the baby, where it
    // can be picked up again.
    EXPECT_FALSE(Find<Goods>("DuckRomper")->canTouch);
    Carry("StarRomper", baby);
    Wait(1);
    EXPECT_EQ(clothes->GetLastGoods(), Find<Goods>("StarRomper"));
    EXPECT_TRUE(Find<Goods>("DuckRomper")->canTouch);
    EXPECT_LT(Find("DuckRomper")->XY().x, baby->XY().x - 0.6f);

    Carry(baby, "Cot1");
    Wait(1);
    ASSERT_EQ(Find<Vessel>("Cot1")->GetLastGoods(), baby->Get<Goods>());
    EXPECT_EQ(Face(baby), "shui");

    // `Angle` is the type of the angel here, not a measure.
    const auto angel = Find<Angle>("LittleAngel");
    std::vector<Ref<Object>> babies{baby};
    for (const std::string cot : {"Cot2", "Cot3"}) {
        babies.push_back(Spawn("obstetrics/baby", floor));
        Wait(0.5f);
        // Checked before the second and the third baby go in, so two full cots are shown not to be
        // enough.
        EXPECT_FALSE(angel->IsFlying());
        Carry(babies.back(), cot);
        Wait(0.5f);
    }
    EXPECT_TRUE(angel->IsFlying());
    Wait(2);
    Carry(baby, floor);  // No baby leaves a cot while the angel flies.
    EXPECT_EQ(Find<Vessel>("Cot1")->GetLastGoods(), baby->Get<Goods>());
    // Together with the 2 s above this makes at least 11 s, by which the flight must be over.
    Wait(9);
    EXPECT_FALSE(angel->IsFlying());
    for (const Ref<Object>& each : babies) EXPECT_TRUE(each->Get<Goods>()->canTouch) << each->Path();
    Carry(baby, floor);
    Wait(1);
    EXPECT_EQ(Find<Vessel>("Cot1")->itemCount, 0);
    EXPECT_FALSE(Find("Cot1")->Child("Z_Particle")->IsActive());

    // Each time the third cot is filled again, the angel flies again from the start.
    Carry(baby, "Cot1");
    Wait(0.5f);
    EXPECT_TRUE(angel->IsFlying());
    EXPECT_TRUE(Find("Cot1")->Child("Z_Particle")->IsActive());
}

}  // namespace
