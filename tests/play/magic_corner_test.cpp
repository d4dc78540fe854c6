#include <cmath>
#include <numbers>

#include "core/my_const.h"
#include "core/record/save_read_info.h"
#include "core/sound/sounds/content_only.h"
#include "core/sound/sounds/hospital.h"
#include "core/sound/sounds/shared_tools.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/text.h"
#include "engine/particles/particles.h"
#include "engine/rig/rig.h"
#include "interaction/goods.h"
#include "play/play_test.h"
#include "quest/dark_magic/locked_shelves.h"
#include "quest/dark_magic/magic_circle.h"
#include "quest/magic_tools.h"
#include "quest/tool_bar.h"

namespace {

class MagicCorner : public PlayTest {
protected:
    void EnterTheCorner() { Enter("DarkMagic"); }

    void GiveTheCatItsBall() {
        Reveal("WoolBall");
        Carry("WoolBall", "MagicCat/Cushion");
        Wait(3);
    }

    /// Drags the tool's entry out of the bar onto a target.
    void DropTheToolOn(const std::string& target) {
        if (!LToolsBar::Instance()->isOpen) Tap("OpenClose_Btn");
        Wait(0.5f);
        Reveal(target);
        Drag("LtoolItem", target, 1.2f);
        Wait(1.5f);
    }

    /// One finger from point to point.
    void DrawChain(std::initializer_list<int> points) {
        auto point = [](int id) { return "MagicCircle/P" + std::to_string(id); };
        Down(point(*points.begin()));
        for (auto id = points.begin() + 1; id != points.end(); ++id) Move(point(*id), 0.3f);
        Up();
    }

    Ref<DM_MagicCircle> Circle() { return Find<DM_MagicCircle>("MagicCircle"); }

    int LinesDrawn() {
        int shown = 0;
        for (const Ref<LineRenderer>& line : Circle()->allLines) shown += line && line->object->IsShown();
        return shown;
    }
};

TEST_F(MagicCorner, TheWholeChainIsWonByTouchAcrossRestarts) {
    EnterTheCorner();
    Reveal("MagicCircle");
    DrawChain({0, 2, 3, 0});
    EXPECT_EQ(LinesDrawn(), 0) << "the circle draws nothing while candle 0 is dark";

    // The cat gets its ball, holds it in its paws and hands over the green flame, once for ever.
    GiveTheCatItsBall();
    const Ref<Rig> cat = Find<Rig>("MagicCat");
    EXPECT_EQ(cat->Current(), "huandong");
    EXPECT_TRUE(cat->SlotPicture("钥匙").Name().ends_with("paws_ball"));
    EXPECT_EQ(ToolState(LToolsEnum::green), LToolStatesEnum::IsUsing);
    EXPECT_TRUE(Heard(Sound::collectLtool));
    EXPECT_EQ(LToolsBar::Instance()->toolsInLBar.size(), 1);

    Restart();
    EnterTheCorner();
    TakeTrace();
    GiveTheCatItsBall();
    EXPECT_FALSE(Heard(Sound::collectLtool)) << "the cat has nothing more to give";
    EXPECT_FALSE(IsShown("MagicCat/green"));
    EXPECT_EQ(ToolState(LToolsEnum::green), LToolStatesEnum::IsUsing);

    // The flame lights candle 0; the other four burn already.
    DropTheToolOn("MagicCircle/Candle0");
    EXPECT_EQ(ToolState(LToolsEnum::green), LToolStatesEnum::WasUsed);
    EXPECT_TRUE(IsShown("MagicCircle/Candle0/Unlocked"));
    EXPECT_TRUE(Heard(Sound::unlockFurniture));

    Restart();
    EnterTheCorner();
    EXPECT_TRUE(IsShown("MagicCircle/Candle0/Unlocked"));
    // A used flame is never handed over again, nor shown at the cat.
    GiveTheCatItsBall();
    EXPECT_FALSE(IsShown("MagicCat/green"));
    EXPECT_EQ(ToolState(LToolsEnum::green), LToolStatesEnum::WasUsed);
    // The triangle 0-2-3 is "blue": its lines fade and leave the key, touchable a moment later.
    Reveal("MagicCircle");
    DrawChain({0, 2, 3, 0, 1});
    EXPECT_EQ(Circle()->allPointsID.size(), 3) << "a completed shape lets the finger go";
    EXPECT_EQ(ToolState(LToolsEnum::blue), LToolStatesEnum::ToUse);
    EXPECT_TRUE(IsShown("MagicCircle/Result/blue"));
    Wait(2.5f);
    EXPECT_EQ(LinesDrawn(), 0);
    Tap("MagicCircle/Result/blue");
    Wait(3);
    EXPECT_EQ(ToolState(LToolsEnum::blue), LToolStatesEnum::IsUsing);
    // Drawn again, the shape of a tool already found makes nothing, and the drawing waits for the countdown.
    DrawChain({0, 2, 3, 0});
    EXPECT_FALSE(IsShown("MagicCircle/Result/blue"));
    EXPECT_EQ(LinesDrawn(), 6);
    Wait(5);
    EXPECT_EQ(LinesDrawn(), 0);

    Restart();
    EnterTheCorner();
    EXPECT_FALSE(IsShown("ToolCupboard/Opened"));
    DropTheToolOn("ToolCupboard");
    EXPECT_EQ(ToolState(LToolsEnum::blue), LToolStatesEnum::WasUsed);
    EXPECT_TRUE(IsShown("ToolCupboard/Opened"));
    // Its title joins the opened cupboards too, on the disk at once, though its own state comes from its tool.
    EXPECT_TRUE(IsOnDisk(R"(unlockedKeys\":[)" + std::to_string(int(_MyTitleEnum::coffeeCup)) + "]"));

    Restart();
    EnterTheCorner();
    EXPECT_TRUE(IsShown("ToolCupboard/Opened"));
    EXPECT_FALSE(IsShown("ToolCupboard/Closed"));
    // The toys inside can be taken.
    Reveal("ToolCupboard/Opened/Wand");
    Carry("ToolCupboard/Opened/Wand", Vec2{74.5f, -4.2f});
    EXPECT_FALSE(Find("Wand")->IsUnder(Find("ToolCupboard")));
}

TEST_F(MagicCorner, AWrongDrawingVanishesWhenTheCountdownEndsWithTheFailClip) {
    Record().circleTBDic[0] = LToolsEnum::green;
    Record().LToolItemInfos[LToolsEnum::green] = LToolStatesEnum::WasUsed;
    SaveRecord();
    Restart();
    EnterTheCorner();
    Reveal("MagicCircle");
    DrawChain({0, 1, 2});
    EXPECT_EQ(LinesDrawn(), 4) << "two edges, each a core and a rim";
    EXPECT_TRUE(IsShown("MagicCircle/Digits"));
    EXPECT_EQ(Find<Text>("MagicCircle/Digits/Text1")->text, "5");
    // The rim is the core's cream, a third darker in value.
    const Color rim = Circle()->allLines[1]->color;
    EXPECT_NEAR(rim.r, 0.67f, 0.01f);
    EXPECT_NEAR(rim.g, 0.965f * 0.67f, 0.01f);
    EXPECT_NEAR(rim.b, 0.839f * 0.67f, 0.01f);
    EXPECT_EQ(rim.a, 1);
    // The sparkles lie along the edge from point 0 down to point 1, as long as it is and ten a second for each unit.
    const Ref<Object> sparkles = Circle()->allWPEffects.at(0);
    const Vec2 edge = Find("MagicCircle/P0")->XY() - Find("MagicCircle/P1")->XY();
    EXPECT_NEAR(sparkles->Angle(), std::atan2(edge.y, edge.x) * 180 / std::numbers::pi_v<float>, 0.5f);
    EXPECT_NEAR(sparkles->GetInChildren<Particles>()->area.x, Distance(edge, {}), 0.01f);
    EXPECT_NEAR(sparkles->GetInChildren<Particles>()->rate, 10 * Distance(edge, {}), 0.1f);
    // A line between two points already joined is refused; a stroke let go between points is taken back.
    DrawChain({1, 0});
    Down("MagicCircle/P3");
    MoveBy({0.5f, 0.5f});
    Up();
    EXPECT_EQ(Circle()->allPointsID.size(), 2);
    EXPECT_EQ(LinesDrawn(), 4);
    EXPECT_EQ(Find<Text>("MagicCircle/Digits/Text1")->text, "4") << "later strokes do not start the countdown again";
    Wait(5);
    EXPECT_EQ(LinesDrawn(), 0);
    EXPECT_FALSE(IsShown("MagicCircle/Digits"));
    EXPECT_TRUE(Heard(Sound::wrongNum));
    EXPECT_EQ(ToolState(LToolsEnum::blue), LToolStatesEnum::Hide);
    Wait(1.5f);
    EXPECT_TRUE(std::ranges::none_of(Scene::FindAll<DM_FailAnim>(), [](const Ref<DM_FailAnim>& fail) {
        return fail->object->IsShown();
    })) << "the fail clip puts itself away when it has played";

    // The drawing may be made in pieces within the countdown: the square of 1-2-3-4 makes a ball.
    DrawChain({1, 2, 3});
    DrawChain({4, 1});
    DrawChain({3, 4});
    Wait(3.5f);
    EXPECT_EQ(Count(Find("MagicCircle/Result")->ChildList()), 2) << "the key, and the ball grown into the middle";
}

TEST_F(MagicCorner, KeysOpenTheirOwnCupboardsForGood) {
    EnterTheCorner();
    Reveal("EggKey");
    Carry("EggKey", "BlockCupboard");
    Wait(1);
    EXPECT_TRUE(IsShown("BlockCupboard/Closed")) << "a key opens only its own cupboard";
    Carry("EggKey", "EggCupboard");
    Wait(1);
    EXPECT_TRUE(IsShown("EggCupboard/Opened"));
    // The crystal ball inside may be taken out.
    Carry("EggCupboard/Opened/CrystalBall", Vec2{64.2f, -4.3f});
    EXPECT_FALSE(Find("CrystalBall")->IsUnder(Find("EggCupboard")));
    EXPECT_EQ(Record().unlockedKeys, std::vector<int>{int(_MyTitleEnum::egg)});
    EXPECT_TRUE(IsOnDisk(R"(unlockedKeys\":[)" + std::to_string(int(_MyTitleEnum::egg)) + "]"))
        << "an opened cupboard is saved at once";

    Restart();
    EnterTheCorner();
    EXPECT_TRUE(IsShown("EggCupboard/Opened"));
    EXPECT_FALSE(IsShown("EggCupboard/Closed"));
    EXPECT_EQ(Scene::FindAll<DM_KeyItem>().size(), 1) << "a key whose cupboard is open is gone";
    EXPECT_TRUE(IsShown("BlockCupboard/Closed"));
    Reveal("BlockKey");
    Carry("BlockKey", "BlockCupboard");
    Wait(1);
    EXPECT_TRUE(IsShown("BlockCupboard/Opened"));
    EXPECT_EQ(Record().unlockedKeys, (std::vector<int>{int(_MyTitleEnum::egg), int(_MyTitleEnum::jimu)}));
}

TEST_F(MagicCorner, AKeyHangsOnAnyFreeHookAndHopsOntoItFromBelow) {
    Record().unlockedKeys = {int(_MyTitleEnum::egg)};
    EnterTheCorner();
    const Ref<DM_KeyVessel> hook = Find<DM_KeyVessel>("EggKeyHook");
    EXPECT_EQ(hook->itemCount, 0) << "the hook of a key that was used has room again";
    Reveal("BlockKey");
    const Ref<Goods> key = Find<Goods>("BlockKey");
    // Where the key hangs: its top at the hook's point.
    const float hangY = hook->Child(0)->LocalPosition().y - key->Bounds().Size().y;
    struct Case {
        float from;
        bool hops;
    };
    for (const Case& drop : {Case{hangY + 0.2f, false}, Case{hangY, true}, Case{hangY - 0.4f, true}}) {
        key->OutVessel(true);
        key->object->SetParent(hook->object);
        // As a finger lets it go: still at its carried size.
        key->object->SetLocalPosition({0.4f, drop.from, -0.1f});
        key->object->SetLocalScale(MyConst::dragScale);
        hook->InVessel(key);
        float highest = drop.from;
        for (int frame = 0; frame < 30; ++frame) {
            WaitFrames(1);
            highest = std::max(highest, key->object->LocalPosition().y);
        }
        EXPECT_NEAR(key->object->LocalPosition().y, hangY, 0.01f) << drop.from;
        EXPECT_NEAR(key->object->LocalPosition().x, 0, 0.01f) << drop.from;
        EXPECT_EQ(highest > drop.from + 0.01f, drop.hops) << drop.from;
        if (drop.hops) {
            EXPECT_NEAR(highest, hangY + 0.3f, 0.05f) << drop.from;
        }
    }
    EXPECT_EQ(hook->itemCount, 1);
}

TEST(MagicCircleTable, ReadsShapesAfterTwoHeaderLines) {
    const auto shapes = DM_MagicCircle::ReadMagicCircleData(
        "name,edges\r\n名字,边\r\n\r\ntri,01-12-20,extra\r\nodd,3x-4\nlong,013-34\n");
    ASSERT_EQ(shapes.size(), 3);
    EXPECT_EQ(shapes[0].circleName, "tri");
    EXPECT_EQ(shapes[0].indexPoints, (std::vector<Int2>{{0, 1}, {1, 2}, {2, 0}}));
    EXPECT_TRUE(shapes[1].indexPoints.empty()) << "an edge of anything but two digits is passed over";
    EXPECT_EQ(shapes[2].indexPoints, (std::vector<Int2>{{0, 1}, {3, 4}})) << "a third digit is ignored";
    EXPECT_TRUE(Int2Cal::Exist(shapes[0].indexPoints, {0, 2}));
    EXPECT_FALSE(Int2Cal::Exist(shapes[0].indexPoints, {0, 3}));
}

}  // namespace
