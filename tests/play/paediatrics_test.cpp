#include "characters/character.h"
#include "characters/dressing/clothes_slot.h"
#include "core/sound/sounds/specialists.h"
#include "hospital/obstetrics/angel.h"
#include "hospital/obstetrics/baby.h"
#include "hospital/paediatrics/swim_ring.h"
#include "hospital/paediatrics/toys.h"
#include "hospital/paediatrics/ultrasound.h"
#include "play/play_test.h"

namespace {

class Paediatrics : public PlayTest {
protected:
    Paediatrics() { Enter("MiniWorld"); }

    /// Moves the probe over someone's tummy, rubbing a little as a child would.
    void Rub(const std::string& patient) {
        Move(Find(patient)->XY() + Vec2(0.2f, 0.9f));
        MoveBy({0.2f, 0}, 0.2f);
    }

    bool Shown(const std::string& name) const { return Cart()->Child(name)->IsShown(); }
    Ref<Object> Cart() const { return Find("Ultrasound/Cart"); }
};

TEST_F(Paediatrics, TheProbeShowsABabyInsideAMotherToBeAndAPictureInsideAnyoneElseOneScanAtATime) {
    const auto probe = Find<Er_DragTanCeYi>("Probe");
    const Vec3 home = probe->object->Position();
    Bring("Mao", Vec2(Find("MaternityRail")->XY().x, -4));
    Give("Erc1", "Mao/Body/HitBodyPoint");
    ASSERT_EQ(Find<Character>("Mao")->setClothes->clothesName, "Erc1");
    Carry("Mao", "BchaoBed");
    Wait(0.5f);
    EXPECT_NEAR(Find("Mao")->Angle(), 25, 0.1f) << "tilted towards the screen";

    Reveal("Probe");
    Down("Probe");
    Move(Vec2(24.9f, 4.8f));  // It keeps to the screen's reach.
    EXPECT_TRUE(Heard(Sound::bChao));
    EXPECT_EQ(probe->object->XY(), Vec2(25.5f, 4.3f));
    Move(Vec2(33, -2.5f));
    EXPECT_EQ(probe->object->XY(), Vec2(32, -1.5f));
    Rub("Mao");
    EXPECT_TRUE(Shown("BaoBao"));
    EXPECT_FALSE(Shown("Cai"));
    Up();
    EXPECT_EQ(probe->object->Position(), home);

    // Someone else pushes the mother out: the screen goes dark, and stays so for a scan within the five seconds.
    Bring("Lu", "BchaoBed");
    Wait(0.5f);
    EXPECT_FALSE(Shown("BaoBao"));
    Down("Probe");
    Rub("Lu");
    EXPECT_FALSE(Shown("Cai"));
    Up();

    Wait(Er_DragTanCeYi::kLockSeconds);
    Down("Probe");
    Rub("Lu");
    EXPECT_TRUE(Shown("Cai"));
    EXPECT_FALSE(Shown("BaoBao"));
    EXPECT_EQ(std::ranges::count_if(Cart()->Child("Cai")->Children(), [](auto picture) { return picture->IsShown(); }),
              1);
    Up();
}

TEST_F(Paediatrics, TheSorterTheRockingHorseTheSliderAndTheBeadAnswer) {
    // An animal head finds its own hole.
    Carry("maotou", "DongWuQiBase");
    Wait(Er_DongWuQi::kToSlotSeconds + 0.5f);
    EXPECT_EQ(Find("maotou")->Parent(), Find("DongWuQiBase"));
    EXPECT_NEAR(Distance(Find("maotou")->XY(), Find("DongWuQiBase/Slot3")->XY()), 0, 0.01f);

    // The horse rocks under its rider and stops where it is when the rider gets off.
    const Ref<Object> horse = Find("YaoMa");
    Bring("Mao", "YaoMa");
    EXPECT_TRUE(Heard(Sound::qiMuMa));
    // It swings between where it stood and 3 degrees, 1.5 s each way.
    float most = horse->LocalAngle(), least = most;
    for (int frame = 0; frame < 200; ++frame, WaitFrames(1)) {
        most = std::max(most, horse->LocalAngle());
        least = std::min(least, horse->LocalAngle());
    }
    EXPECT_NEAR(most, 3, 0.05f);
    EXPECT_NEAR(least, 0, 0.05f);
    const float tilt = horse->LocalAngle();
    EXPECT_GT(tilt, 0.5f);
    Carry("Mao", Vec2(horse->XY().x - 3, -4));
    Wait(1);
    EXPECT_NEAR(horse->LocalAngle(), tilt, 0.6f);
    const float left = horse->LocalAngle();
    Wait(1);
    EXPECT_EQ(horse->LocalAngle(), left);

    // The slider's frame stops at the top, and its picture follows the finger: y 0 is the sixth stage.
    const auto slider = Find<Er_ComeFrom>("Slider");
    Reveal("Slider");
    Down("Slider");
    Move(Vec2(slider->object->XY().x, 0), 0.5f);
    EXPECT_EQ(slider->curIndex, 5);
    EXPECT_TRUE(slider->Child(5)->IsShown());
    EXPECT_FALSE(slider->Child(0)->IsActive());
    Move(Vec2(slider->object->XY().x, 4.6f), 0.5f);
    EXPECT_FLOAT_EQ(slider->object->XY().y, Er_ComeFrom::kHighest);
    EXPECT_EQ(slider->curIndex, 0);  // passed on the way up
    EXPECT_EQ(std::ranges::count_if(slider->object->Children(), [](auto stage) { return stage->IsShown(); }), 1);
    EXPECT_TRUE(slider->Child(0)->IsShown());
    Up();

    // A swipe to the right sends the bead along its wire for as long as the finger is down.
    const auto bead = Find<Ek_GunZhu>("Bead");
    Reveal("BeadMaze");
    const Vec2 start = bead->object->XY();
    Down("Bead");
    MoveBy({1, 0}, 0.2f);
    Wait(1.5f);
    EXPECT_GT(bead->index, 1);
    EXPECT_GT(Distance(bead->object->XY(), start), 1);
    Up();
    const Vec2 stopped = bead->object->XY();
    Wait(0.5f);
    EXPECT_EQ(bead->object->XY(), stopped);
}

TEST_F(Paediatrics, ASwimRingTakesABabyFromACotOrAHandAndEveryBabyIsFreeAfterTheAngel) {
    const Vec2 floor(Find("Cot1")->XY().x - 2, -4.3f);
    std::vector<Ref<Object>> babies{Find("bao2")};
    babies.push_back(Spawn("obstetrics/baby", floor));
    babies.push_back(Spawn("obstetrics/baby", floor + Vec2(-1, 0)));
    Wait(0.5f);
    for (int cot = 0; cot < 3; ++cot) {
        Carry(babies[cot], "Cot" + std::to_string(cot + 1));
        Wait(0.5f);
    }
    const auto angel = Find<Angle>("LittleAngel");
    ASSERT_TRUE(angel->IsFlying());

    // During the flight the ring takes the locked baby of the middle cot, which makes way.
    const auto ring = Find<Er_YouYongQuan>("SwimRing1");
    const Ref<Object> cot = Find("Cot2");
    const float cotX = cot->XY().x;
    Carry("SwimRing1", babies[1]->XY() + Vec2(0, 0.3f));
    Wait(Er_YouYongQuan::kSlipOnSeconds + 1);
    ASSERT_EQ(ring->GetLastGoods(), babies[1]->Get<Goods>());
    EXPECT_TRUE(Heard(Sound::babyYongQuan));
    EXPECT_FALSE(babies[1]->Child("ClothVessel")->IsActive());
    EXPECT_NEAR(cot->XY().x, cotX - Er_YouYongQuan::kPushAside, 1e-3f);
    EXPECT_EQ(Find<Vessel>("Cot2")->itemCount, 0);

    Wait(10);
    ASSERT_FALSE(angel->IsFlying());
    for (const Ref<Object>& baby : babies) EXPECT_TRUE(baby->Get<Goods>()->canTouch) << baby->Path();
    Carry(babies[1], floor);
    Wait(1);
    EXPECT_EQ(ring->itemCount, 0);
    EXPECT_TRUE(babies[1]->Child("ClothVessel")->IsActive());

    // The ring slips off one baby onto the next; its puff of smoke is never taken for a baby.
    Carry("SwimRing1", babies[1]->XY() + Vec2(0, 0.3f));
    Wait(Er_YouYongQuan::kSlipOnSeconds + 1);
    ASSERT_EQ(ring->GetLastGoods(), babies[1]->Get<Goods>());
    const Ref<Object> other = Spawn("obstetrics/baby", floor + Vec2(-3, 0));
    Wait(0.5f);
    Carry("SwimRing1", other->XY() + Vec2(0, 0.3f));
    Wait(Er_YouYongQuan::kSlipOnSeconds + 1);
    EXPECT_EQ(ring->GetLastGoods(), other->Get<Goods>());
    EXPECT_EQ(ring->itemCount, 1);
    EXPECT_NE(babies[1]->Parent(), ring->object);

    // A baby in a hand goes into the ring, and the hand stays where it is.
    Bring("Mao", floor + Vec2(-1, 0.3f));
    Wait(0.5f);
    Give(babies[0], "Mao/LArm/HitArmPoint");
    Wait(0.5f);
    ASSERT_TRUE(babies[0]->Get<Goods>()->parentVessel);
    const Ref<Object> hand = babies[0]->Get<Goods>()->parentVessel->object;
    const Vec2 handAt = hand->XY();
    Carry("SwimRing1", babies[0]->XY() + Vec2(0, 0.3f));
    Wait(Er_YouYongQuan::kSlipOnSeconds + 1);
    EXPECT_EQ(ring->GetLastGoods(), babies[0]->Get<Goods>());
    EXPECT_NEAR(Distance(hand->XY(), handAt), 0, 1e-3f);
}

}  // namespace
