/*
 * Sits the fox in the spring and follows the bubbles that hang on her. Their emission rate tells
 * whether they rise, and the Effect component whether they are about to be put away.
 */
#include "behaviours/effect.h"
#include "engine/particles/particles.h"
#include "play/play_test.h"

namespace {

/// The warm spring of the animal yard.
class SpringWater : public PlayTest {
protected:
    void SetUp() override {
        Enter("AnimalHospital");
        Reveal("Spring");
        Bring("Huli", "Spring/Water");
        Wait(1);
        fox = Find("Huli");
        bubbles = fox->Find("dragBubble");
    }

    float Rate() const { return bubbles->Get<Particles>()->rate; }
    void LiftOut() {
        Carry(fox, Vec2{21.6f, -4.2f});
        Wait(0.5f);
    }
    void PutBack() {
        Carry(fox, "Spring/Water");
        Wait(0.5f);
    }

    Ref<Object> fox, bubbles;
};

TEST_F(SpringWater, BubblesRiseWhileSomeoneSitsInItAndStayWhenTheyAreBackSoon) {
    ASSERT_TRUE(bubbles);
    EXPECT_TRUE(bubbles->IsShown());
    EXPECT_EQ(Rate(), 15);

    LiftOut();
    EXPECT_EQ(Rate(), 0);
    EXPECT_TRUE(bubbles->Get<Effect>()) << "put away in a while";
    Wait(3);
    PutBack();
    // Back after 3.5 s, she must still have the same object, not a second one.
    EXPECT_EQ(fox->Find("dragBubble"), bubbles);
    EXPECT_EQ(Rate(), 15);
    Wait(6);
    EXPECT_TRUE(bubbles->IsShown()) << "the put-away was called off";
    EXPECT_FALSE(bubbles->Get<Effect>());

    LiftOut();
    Wait(7.5f);
    EXPECT_FALSE(bubbles->IsActive()) << "back in the pool";
    PutBack();
    // Looked up again because the old bubbles have gone back to the pool, so the stored reference
    // no longer stands for what she wears.
    const Ref<Object> fresh = fox->Find("dragBubble");
    EXPECT_TRUE(fresh->IsShown());
    EXPECT_EQ(fresh->Get<Particles>()->rate, 15);
}

TEST_F(SpringWater, BubblesStopWhileTheRoomIsLeftAndRiseAgainOnTheWayBack) {
    Enter("WonderRoom");
    EXPECT_FALSE(bubbles->IsActive());
    Enter("AnimalHospital");
    EXPECT_TRUE(fox->IsUnder(Find("Spring/Water")));
    EXPECT_TRUE(bubbles->IsShown());
    EXPECT_EQ(Rate(), 15);
}

}  // namespace
