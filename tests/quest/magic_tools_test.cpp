/*
 * Checks the rules of the magic tools without playing through the rooms: the table that describes
 * them, the flow that brings each into play, and the gates that use them up. The saved record is
 * the state they share. The flow reads tool states from it and sets the next tool to ToUse, while
 * a gate writes WasUsed when its tool enters, and gates built later read that to start open. The
 * tests therefore fill the record first and build or step the objects afterwards.
 */
#include "quest/magic_tools.h"
#include "core/record/save_read_info.h"
#include "engine/physics/collider.h"
#include "quest/dragged_tool.h"
#include "quest/quest_flow.h"
#include "quest/tool_gates.h"
#include "support/engine_test.h"

namespace {

using enum LToolsEnum;
using enum LToolStatesEnum;
using Titles = std::optional<std::vector<_MyTitleEnum>>;
using QuestCore = EngineTest;

TEST_F(QuestCore, TheTableGivesEachToolItsNamesTitlesAndWhetherItLeavesTheBar) {
    // The lines mix both line endings, blank lines and trailing spaces. Pink's line stops before
    // its last two columns, "wand" is no known tool, and blue and purple have flags that are not
    // plain 0 or 1.
    const std::string table =
        "\n  tool,zh,en,titles,canDragOut\r\n"
        "orange,石头,Stone,pencil,1\r\n"
        "\n"
        "green,火焰,Flame,pencil;CoffeeKettle,0\n"
        "blue,钥匙,Key,,2\n"
        "purple,拼图,Piece,pan,yes\n"
        "pink,月亮,Moon\n"
        "wand,魔杖,Wand,pan,1\n  \n";
    // Orange has both a sprite and a line and gets both. Red has only a sprite, and that alone
    // makes no entry.
    const auto props = LtoolGlobal::ReadTable(table, {{orange, Sprite::Find("white")}, {red, Sprite::Find("white")}});
    // An unreadable flag is reported but its line is kept, with canDragOut false. The short line
    // is dropped without an error.
    EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAre("这个东西转不成bool   2", "这个东西转不成int32   yes",
                                                            "the tool table names no tool 'wand'"));

    ASSERT_EQ(props.size(), 4) << "a short line and an unknown tool are left out";
    EXPECT_EQ(props.at(orange).name_en, "Stone");
    EXPECT_EQ(props.at(orange).name_zh, "石头");
    EXPECT_EQ(props.at(orange).hitTitles, Titles({_MyTitleEnum::pencil}));
    EXPECT_TRUE(props.at(orange).canDragOut);
    EXPECT_EQ(props.at(orange).spr, Sprite::Find("white"));
    EXPECT_EQ(props.at(green).hitTitles, Titles({_MyTitleEnum::pencil, _MyTitleEnum::CoffeeKettle}));
    EXPECT_FALSE(props.at(green).canDragOut);
    // An empty titles column gives no list at all, which is different from an empty list.
    EXPECT_EQ(props.at(blue).hitTitles, std::nullopt);
    EXPECT_FALSE(props.at(blue).canDragOut);
    EXPECT_FALSE(props.at(purple).canDragOut);
    EXPECT_TRUE(LtoolGlobal::ReadTable("tool,zh,en,titles,canDragOut", {}).empty());
}

TEST_F(QuestCore, EachToolComesIntoPlayOnceTheToolsBeforeItAreUsed) {
    // A tool missing from `before` counts as Hide. `due` names the tools that a single step must
    // move to ToUse, in enum order.
    struct Case {
        std::map<LToolsEnum, LToolStatesEnum> before;
        std::vector<LToolsEnum> due;
    };
    // Orange is due in the first case because nothing is needed before it; the cases that set it
    // to IsUsing keep it out of the way of the chain under test. The last case shows that tools
    // merely in use, here pink and purple, do not bring on the next one.
    const std::vector<Case> cases = {
        {{}, {orange}},
        {{{orange, WasUsed}}, {pink}},
        {{{orange, IsUsing}, {blue, WasUsed}}, {purple}},
        {{{orange, IsUsing}, {purple, WasUsed}}, {red}},
        {{{orange, IsUsing}, {red, WasUsed}}, {}},
        {{{orange, WasUsed}, {pink, WasUsed}, {red, WasUsed}}, {fuhuo}},
        {{{orange, WasUsed}, {pink, IsUsing}, {blue, WasUsed}, {purple, IsUsing}}, {}},
    };
    const Ref<QuestFlow> flow = Object::Create("Quest")->Add<QuestFlow>();
    Step();
    for (const Case& each : cases) {
        // The cases share one flow, so the record is emptied to keep a state from leaking into the
        // next case.
        Record().LToolItemInfos.clear();
        for (const auto& [tool, state] : each.before) Record().LToolItemInfos[tool] = state;
        flow->Step();
        std::vector<LToolsEnum> due;
        for (const LToolsEnum tool : EnumValues<LToolsEnum>()) {
            const auto before = each.before.find(tool);
            const LToolStatesEnum was = before == each.before.end() ? Hide : before->second;
            if (ToolState(tool) == was) continue;
            due.push_back(tool);
            EXPECT_EQ(ToolState(tool), ToUse);
        }
        // The case number is the element's distance from the start of the vector, which works
        // because `each` is a reference and not a copy.
        EXPECT_EQ(due, each.due) << "case " << (&each - cases.data());
    }
}

class Gates : public EngineTest {
protected:
    // The doubled braces are literal ones for the format call; the two single pairs take the
    // position and the tool's name. The Unlocked child starts inactive, so a new gate is shut.
    Ref<Object> Gate(LToolsEnum tool, float x = 0) {
        return Build(fmt::format(R"(
name: Gate
at: [{}, 0]
collider: [2, 2]
LToVessel: {{Mytitle: pencil, _toolsEnum: {}, maxCount: 1}}
children: [{{name: Unlocked, active: false}}])",
                                 x, EnumName(tool)));
    }

    Ref<ToyCollect> ToolOf(LToolsEnum tool) {
        const Ref<ToyCollect> made =
            Build("{sprite: white, collider: sprite, ToyCollect: {canInTrash: false}}")->Get<ToyCollect>();
        made->lToolsEnum = tool;
        return made;
    }

    // An open gate shows its Unlocked child and has its collider switched off; either one alone
    // does not count.
    static bool IsOpen(Ref<Object> gate) {
        return gate->Child("Unlocked")->IsActive() && !gate->Get<Collider>()->IsEnabled();
    }
};

TEST_F(Gates, AToolDroppedInOpensItsGateAndEveryTwinForGood) {
    Record().LToolItemInfos[orange] = IsUsing;
    const Ref<Object> gate = Gate(orange);
    const Ref<Object> twin = Gate(orange, 10);
    const Ref<Object> other = Gate(pink, 20);
    Step();
    EXPECT_FALSE(IsOpen(gate) || IsOpen(twin));

    const Ref<ToyCollect> tool = ToolOf(orange);
    // The tool is handed straight to the vessel, without a drag, so the checks below see the state
    // before any time has passed.
    gate->Get<LToVessel>()->InVessel(tool, {});
    EXPECT_EQ(ToolState(orange), WasUsed) << "saved the moment it enters";
    EXPECT_FALSE(tool->canTouch);
    // The twin opens at once, while the gate that received the tool waits for the landing to end.
    EXPECT_TRUE(IsOpen(twin));
    EXPECT_FALSE(gate->Child("Unlocked")->IsActive()) << "the gate itself opens at the end of the landing";
    Wait(1.5f);
    EXPECT_TRUE(IsOpen(gate));
    EXPECT_FALSE(tool->object->IsActive());
    EXPECT_EQ(gate->Get<LToVessel>()->itemCount, 0) << "the spent tool is not counted";
    EXPECT_FALSE(IsOpen(other));

    const Ref<Object> later = Gate(orange, 30);
    Step();
    EXPECT_TRUE(IsOpen(later)) << "a gate whose tool is used starts open";
}

TEST_F(Gates, AGateThatWantsNoKnownToolStaysShut) {
    Record().LToolItemInfos[orange] = IsUsing;
    const Ref<Object> gate = Gate(none);
    Step();
    gate->Get<LToVessel>()->InVessel(ToolOf(orange), {});
    Wait(1.5f);
    // The tool is not spent: its state in the record is still the one set at the start.
    EXPECT_EQ(ToolState(orange), IsUsing);
    EXPECT_FALSE(gate->Child("Unlocked")->IsActive());
}

TEST_F(Gates, ACandleKeepsTheToolItWasGiven) {
    Record().LToolItemInfos[blue] = IsUsing;
    // Built twice below, so that a second candle with the same id has to find its tool in the
    // record.
    const std::string candle = "{name: Candle, collider: [1, 2], DM_CandleLToVessel: {Mytitle: coffeeCup, id: 3}}";
    const Ref<DM_CandleLToVessel> first = Build(candle)->Get<DM_CandleLToVessel>();
    const Ref<DM_CandleLToVessel0> lit =
        Build("{collider: [1, 2], DM_CandleLToVessel0: {id: 1}}")->Get<DM_CandleLToVessel0>();
    Step();
    EXPECT_FALSE(first->IsUnlock());
    // This kind is unlocked from the start although no tool was given to it.
    EXPECT_TRUE(lit->IsUnlock());
    EXPECT_EQ(lit->ToolsEnum(), none);

    first->InVessel(ToolOf(blue), {});
    // The record keeps the tool under the candle's id, 3 here, and that is what the rebuilt candle
    // reads.
    EXPECT_EQ(Record().circleTBDic.at(3), blue);
    EXPECT_EQ(ToolState(blue), WasUsed);
    const Ref<DM_CandleLToVessel> again = Build(candle)->Get<DM_CandleLToVessel>();
    Step();
    EXPECT_TRUE(again->IsUnlock());
    EXPECT_EQ(again->ToolsEnum(), blue);
    // The candle that was lit from the start has id 1 and leaves no entry in the record.
    EXPECT_FALSE(Record().circleTBDic.contains(1));
}

}  // namespace
