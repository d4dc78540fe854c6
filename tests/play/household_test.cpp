/*
 * Plays with the grill, the juice machine and the hearth of the home, dragging food, fruit and
 * other things onto them. The fixture enters the room in its constructor, so a test begins with
 * the room open and only has to reveal its prop. The helpers wait after their drags, because
 * vessels take things in and change pictures over game time. Results are read from the running
 * sound players, from the children and sprites of the props, and from the names of the juice and
 * of the fire's animations.
 */
#include "core/sound/audio_manager.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/particles/particles.h"
#include "engine/rig/rig.h"
#include "hospital/psychiatry/hearth.h"
#include "hospital/psychiatry/juice_machine.h"
#include "interaction/food/cup.h"
#include "interaction/food/food.h"
#include "interaction/food/pouring.h"
#include "play/play_test.h"

namespace {

constexpr std::string_view kSizzle = "blueGrayTool";

class Household : public PlayTest {
protected:
    Household() { Enter("Home"); }

    // A player that holds the sound but has stopped does not count, so this tells when a looping
    // sound ends.
    static bool Plays(std::string_view sound) {
        return std::ranges::any_of(AudioManager::Instance()->SourceItems, [&](const Ref<AudioSourceItem>& player) {
            return player->audioSource->IsPlaying() && player->audioname == sound;
        });
    }

    // Counts active steam among the direct children, each adding 0 or 1. A number is needed
    // because a second steam on hot food must show up as 2.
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
    // The room must be open and hold a machine, since front() needs a list that is not empty.
    static Ref<JuiceMachine> Juicer() { return Scene::FindAll<JuiceMachine>().front(); }

    /// The pictures of the juice in the machine and in the jug.
    std::pair<std::string, std::string> JuiceShown() const {
        // Keeps what follows the '#': "sheet#jug_mango" gives "jug_mango". Without a '#', find
        // returns npos, which wraps to 0 when 1 is added, so the whole name is kept.
        const auto id = [](const Sprite& sprite) { return sprite.Name().substr(sprite.Name().find('#') + 1); };
        return {id(Juicer()->juiceSR->sprite), id(Find("JuiceJug/Kettle")->Get<SpriteRenderer>()->sprite)};
    }

    // The finger stays down while the jug hangs above and to the right of the glass, and lets go
    // only after 1.1 seconds of pouring.
    void Pour(std::string_view glass) {
        Down("JuiceJug");
        Move(Find(glass)->XY() + Vec2(0.7f, 0.9f));
        Wait(1.1f);
        Up();
        Wait(0.5f);
    }
    /// Stands the jug on the machine's pad again.
    void PutJugBack() {
        Drag("JuiceJug", Find("JugPad")->XY() + Vec2(0, 0.4f));
        Wait(1);
    }

    void TakeOff(std::string_view food) {
        Drag(std::string(food), Find("Grill")->XY() + Vec2(-2.6f, -1.4f));
        Wait(0.5f);
    }
};

TEST_F(Household, FoodOnTheGrillTurnsOnItsSideSteamsAndSizzlesUntilTheLastIsTakenOff) {
    Reveal("Grill");
    Grill("GrillSausage");
    // Two foods share one sizzle, so taking the first off must not silence the second.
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
    // The sausage may or may not still lie on the grill after the room change. Either way the
    // grill is empty before the corn comes.
    if (Find("GrillSausage")->Get<Food>()->parentVessel) TakeOff("GrillSausage");
    Grill("GrillCorn");
    EXPECT_TRUE(Plays(kSizzle));
}

TEST_F(Household, EachFruitPressesItsOwnJuiceWhichTheJugPoursIntoAGlass) {
    struct Case {
        std::string_view fruit, glass, juice, picture;
    };
    // The three fruits use the same machine and jug in turn, so each juice must also replace the
    // one before it.
    for (const Case& c : {Case{"JuiceGrapes", "LeftGlass", "water_grape_Purple", "grape"},
                          Case{"JuiceMango", "MiddleGlass", "water_mango_green", "mango"},
                          Case{"JuiceOrange", "RightGlass", "water_orange", "orange"}}) {
        SCOPED_TRACE(c.fruit);
        Reveal("JuiceMachine");
        const Vec2 home = Find(c.fruit)->XY();
        Drag(std::string(c.fruit), "JuiceMachine");
        Wait(1.5f);
        EXPECT_EQ(JuiceShown(), std::pair("juicer_" + std::string(c.picture), "jug_" + std::string(c.picture)));
        // Dropping the six characters of "water_" turns "water_mango_green" into "mango_green",
        // the name the jug keeps.
        EXPECT_EQ(Find<Kettle>("JuiceJug")->waterName, c.juice.substr(6));
        EXPECT_NEAR(Find(c.fruit)->XY().x, home.x, 0.05f) << "the fruit came back to the table";
        EXPECT_TRUE(Juicer()->Contents().empty());

        // Away from the screen's edge, which would scroll the room under the jug.
        Reveal(Find(c.glass)->XY() + Vec2(5, 0));
        Pour(c.glass);
        EXPECT_TRUE(Find(c.glass)->Child(std::string(c.juice))->IsShown());
        PutJugBack();
    }
}

TEST_F(Household, AJugPutBackOnTheMachineTakesTheNewJuiceAndAFruitWithoutAJuiceChangesNothing) {
    Reveal("JuiceMachine");
    const Vec2 pad = Find("JugPad")->XY();
    // The jug is off its pad while the mango is pressed, so it can get the juice only on being put
    // back.
    Drag("JuiceJug", pad + Vec2(2.2f, -3.4f));
    Drag("JuiceMango", "JuiceMachine");
    Wait(1.5f);
    PutJugBack();
    EXPECT_EQ(Find("JuiceJug")->Parent()->name, "JugPad");
    EXPECT_EQ(JuiceShown(), std::pair(std::string("juicer_mango"), std::string("jug_mango")));

    // Without its entry the grape has no juice. Machine and jug must then keep the mango from the
    // step before.
    std::erase_if(Juicer()->juiceInfos, [](const JuiceMachine::JuiceInfo& info) {
        return info.juiceFruitType == JuiceFruitType::grape_Purple;
    });
    Drag("JuiceGrapes", "JuiceMachine");
    Wait(1.5f);
    EXPECT_EQ(JuiceShown(), std::pair(std::string("juicer_mango"), std::string("jug_mango")));
    EXPECT_EQ(Find<Kettle>("JuiceJug")->waterName, "mango_green");
}

TEST_F(Household, WhatBurnsOnTheHearthFlaresTheFireAndComesBackButACharacterIsNotTaken) {
    Reveal("Hearth");
    const Ref<FireplaceVessel> hearth = Find<FireplaceVessel>("Hearth");
    const Vec2 home = Find("YogaBook")->XY();
    EXPECT_EQ(hearth->fireUAC->Current(), "hd");

    Drag("YogaBook", "Hearth");
    Wait(0.5f);
    // While it burns, the book hangs under the hearth; its place on arrival was noted above to
    // check the return.
    EXPECT_EQ(Find("YogaBook")->Parent(), hearth->object);
    EXPECT_EQ(hearth->fireUAC->Current(), "dj");
    EXPECT_FLOAT_EQ(hearth->firePart->rate, 8) << "sparks a second while it flares";
    EXPECT_LT(Find("YogaBook")->LocalScale().x, 1) << "it burns away";

    Wait(3);
    EXPECT_NEAR(Distance(Find("YogaBook")->XY(), home), 0, 0.05f) << "it came back to its place";
    EXPECT_EQ(hearth->fireUAC->Current(), "hd");
    EXPECT_FLOAT_EQ(hearth->firePart->rate, 2) << "and two once it settles";
    EXPECT_TRUE(hearth->Contents().empty());

    // The hearth is empty and settled again by now, so a flare could only come from the character.
    Bring("Mao", "Hearth");
    Wait(1);
    EXPECT_NE(Find("Mao")->Parent(), hearth->object);
    EXPECT_EQ(hearth->fireUAC->Current(), "hd");
}

}  // namespace
