#include <algorithm>

#include "characters/body/hand.h"
#include "characters/character.h"
#include "core/sound/sounds/content_only.h"
#include "hospital/building/mushroom_trampoline.h"
#include "play/play_test.h"

namespace {

class Mushroom : public PlayTest {
protected:
    void OnTheRoof() {
        Enter("School", 4);
        Reveal("Mushroom");
    }

    Ref<St_MushroomVessel> Trampoline() const { return Find<St_MushroomVessel>("Mushroom"); }
    float CapHeight() const { return Trampoline()->Cap()->LocalScale().y; }
    float Landing() const { return Find("Mushroom/Top")->XY().y; }

    /// The lowest and highest the character's feet reach, and the widest its left arm opens, over two bounces.
    struct Watched {
        float low = 1e9f, high = -1e9f, widestArm = 0;
    };
    Watched WatchFor(float seconds) {
        constexpr float kStep = 0.02f;
        Watched seen;
        const auto mao = Find<Character>("Mao");
        for (float t = 0; t < seconds; t += kStep) {
            Wait(kStep);
            seen.low = std::min(seen.low, mao->object->XY().y);
            seen.high = std::max(seen.high, mao->object->XY().y);
            seen.widestArm = std::max(seen.widestArm, std::abs(mao->lArm_Hand->object->Angle()));
        }
        return seen;
    }
};

TEST_F(Mushroom, ACharacterSinksInAndBouncesWithArmsOutAlsoAfterARoomChangeAndTheCapIsWholeOnceItIsTakenOff) {
    OnTheRoof();
    Bring("Mao", "Mushroom");
    EXPECT_TRUE(Heard(Sound::qTanChair));
    EXPECT_TRUE(Within(1, [&] { return CapHeight() < 0.85f; })) << "the cap squashes under the landing";

    Wait(0.6f);
    Watched seen = WatchFor(4);
    EXPECT_NEAR(seen.low, Landing() - 0.2f, 0.1f) << "it sinks in by 0.2, where it falls fastest";
    EXPECT_NEAR(seen.high, Landing() + 1.3f, 0.05f) << "and bounces 1.5 above that";
    EXPECT_GT(seen.widestArm, 40) << "the arms fly out";

    Enter("GengYiShi");
    OnTheRoof();
    EXPECT_TRUE(Contains(Trampoline()->Contents(), Find<Goods>("Mao")));
    Wait(0.6f);
    seen = WatchFor(2.5f);
    EXPECT_GT(seen.high - seen.low, 1.4f) << "back from the tray, it bounces again";

    Drag("Mao", Find("Mushroom")->XY() + Vec2(-2.5f, -0.6f));
    Wait(0.4f);
    EXPECT_FLOAT_EQ(CapHeight(), 1);
    const float standing = Find("Mao")->XY().y;
    Wait(1);
    EXPECT_FLOAT_EQ(Find("Mao")->XY().y, standing) << "taken off, it stands still";
    EXPECT_NEAR(Find<Character>("Mao")->lArm_Hand->object->LocalAngle(), 0, 1) << "with its arms down";
}

TEST_F(Mushroom, TheEmptyMushroomWobblesOnATapAndOneWithSomebodyOnItDoesNot) {
    OnTheRoof();
    const auto wobbles = [&] {
        return Within(0.4f, [&] { return std::abs(Find("Mushroom")->LocalScale().y - 1) > 0.05f; });
    };
    Tap("Mushroom");
    EXPECT_TRUE(wobbles());
    EXPECT_TRUE(Heard(Sound::qTanChair));
    Wait(0.5f);
    EXPECT_FLOAT_EQ(Find("Mushroom")->LocalScale().y, 1) << "and is its own size again";

    Bring("Mao", "Mushroom");
    Wait(1);
    TakeTrace();
    Tap("Mushroom");
    EXPECT_FALSE(wobbles());
}

}  // namespace
