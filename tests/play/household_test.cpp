#include "core/sound/audio_manager.h"
#include "interaction/food/food.h"
#include "play/play_test.h"

namespace {

constexpr std::string_view kSizzle = "blueGrayTool";

class Household : public PlayTest {
protected:
    Household() { Enter("Home"); }

    static bool Plays(std::string_view sound) {
        return std::ranges::any_of(AudioManager::Instance()->SourceItems, [&](const Ref<AudioSourceItem>& player) {
            return player->audioSource->IsPlaying() && player->audioname == sound;
        });
    }

    int SmokesOn(std::string_view food) const {
        int smokes = 0;
        for (const Ref<Object>& child : Find(food)->Children())
            smokes += child->IsActive() && child->name == "HotSmoke";
        return smokes;
    }

    void Grill(std::string_view food) {
        Drag(std::string(food), "Grill");
        Wait(0.5f);
    }
    void TakeOff(std::string_view food) {
        Drag(std::string(food), Find("Grill")->XY() + Vec2(-2.6f, -1.4f));
        Wait(0.5f);
    }
};

TEST_F(Household, FoodOnTheGrillTurnsOnItsSideSteamsAndSizzlesUntilTheLastIsTakenOff) {
    Reveal("Grill");
    Grill("GrillSausage");
    Grill("GrillCorn");
    EXPECT_TRUE(Plays(kSizzle));
    EXPECT_FLOAT_EQ(Find("GrillSausage")->LocalAngle(), 90);
    EXPECT_EQ(SmokesOn("GrillSausage"), 1);

    TakeOff("GrillSausage");
    EXPECT_TRUE(Plays(kSizzle)) << "the corn still lies there";
    EXPECT_EQ(SmokesOn("GrillSausage"), 1) << "carried food stays hot";
    TakeOff("GrillCorn");
    EXPECT_FALSE(Plays(kSizzle));

    Grill("GrillSausage");
    EXPECT_TRUE(Plays(kSizzle));
    EXPECT_EQ(SmokesOn("GrillSausage"), 1) << "hot food gets no second steam";
}

TEST_F(Household, TheGrillSizzlesAgainAfterARoomChange) {
    Reveal("Grill");
    Grill("GrillSausage");
    Enter("SelectRoom");
    Enter("Home");
    Reveal("Grill");
    if (Find("GrillSausage")->Get<Food>()->parentVessel) TakeOff("GrillSausage");
    Grill("GrillCorn");
    EXPECT_TRUE(Plays(kSizzle));
}

}  // namespace
