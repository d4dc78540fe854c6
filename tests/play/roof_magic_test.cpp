#include <set>

#include "interaction/goods.h"
#include "play/play_test.h"
#include "quest/magic_tools.h"
#include "quest/school/painting_stone.h"

namespace {

constexpr int kRoof = 4;
/// Long enough for any step along the painted path.
constexpr float kStepSeconds = 1.5f;

class RoofMagic : public PlayTest {
protected:
    void EnterTheRoof() {
        Enter("School", kRoof);
        Reveal("PaintingStone");
    }

    Ref<Sc_Paint_StoneMove> Picture() { return Find<Sc_Paint_StoneMove>("PaintingStone"); }

    float FromPathPoint(Ref<Object> thing, int point) {
        return Distance(thing->XY(), Picture()->movePoints.at(point)->XY());
    }

    /// Taps twice, the second time while it moves: only one step is taken.
    void Step(Ref<Object> thing) {
        Tap(thing);
        Tap(thing);
        Wait(kStepSeconds);
    }
};

TEST_F(RoofMagic, TheStoneClimbsThePaintedPathThenThePictureBringsOutEachThingInTurn) {
    EnterTheRoof();
    const Ref<Object> stone = Find("PaintingStone/orange");
    ASSERT_TRUE(IsShown("PaintingStone/orange"));
    for (int point = 1; point <= 3; ++point) {
        Step(stone);
        EXPECT_NEAR(FromPathPoint(stone, point), 0, 0.01) << "one step a tap, and none while it moves";
        EXPECT_EQ(ToolState(LToolsEnum::orange), LToolStatesEnum::ToUse) << "only at the top is it collected";
    }
    Tap(stone);
    EXPECT_EQ(ToolState(LToolsEnum::orange), LToolStatesEnum::IsUsing);
    Wait(3.5f);

    // Each thing rises in at the foot of the path, climbs it and jumps out onto the terrace; three in a row are the
    // three kinds, in some order.
    std::multiset<std::string> kinds;
    for (int thing = 0; thing < 3; ++thing) {
        const Ref<Object> made = Picture()->throwObj;
        ASSERT_TRUE(made && made != stone);
        EXPECT_NEAR(FromPathPoint(made, 0), 0, 0.01);
        kinds.insert(made->Name());
        for (int point = 1; point <= 2; ++point) {
            Step(made);
            EXPECT_NEAR(FromPathPoint(made, point), 0, 0.01);
        }
        Step(made);
        Wait(1);
        EXPECT_FALSE(made->IsUnder(Find("PaintingStone")));
        EXPECT_NEAR(made->XY().y, Find("PaintingStone/Landing")->XY().y, 0.01);
        EXPECT_TRUE(made->Get<Goods>()->CanTouch()) << "out of the picture it is a thing to carry about";
        Wait(2);
    }
    EXPECT_EQ(kinds, (std::multiset<std::string>{"Butterfly", "Daisy", "Strawberry"}));

    // After a restart the picture makes things at once, and the stone is not there.
    Restart();
    EnterTheRoof();
    EXPECT_FALSE(IsShown("PaintingStone/orange"));
    ASSERT_TRUE(Picture()->throwObj);
    EXPECT_NEAR(FromPathPoint(Picture()->throwObj, 0), 0, 0.01);
}

}  // namespace
