/*
 * Plays the game by simulated touches to follow a tool from the room where it is found into the
 * bar, out again under the finger and back, and then checks the hint book and the hint overlay.
 * Tests that need a collected tool call CollectTheStone, which returns at the tap that starts the
 * flight, so the test itself decides whether to wait the flight out or to interrupt it. A tool's
 * state lives in the record, and the tests hold it against the entries in the bar's toolsInLBar,
 * above all after a restart or a change of room.
 */
#include "quest/magic_tools.h"
#include "core/camera/move_cam.h"
#include "core/record/save_read_info.h"
#include "core/sound/sounds/shared_tools.h"
#include "engine/graphics/camera.h"
#include "engine/ui/ui.h"
#include "interaction/vessel.h"
#include "play/play_test.h"
#include "quest/dragged_tool.h"
#include "quest/hint_book.h"
#include "quest/hint_overlay.h"
#include "quest/tool_bar.h"

namespace {

constexpr int kRoof = 4;

class MagicTools : public PlayTest {
protected:
    // Four taps in all: three climb, each given 1.5 seconds to finish, and the fourth collects.
    // Nothing is waited for after the fourth, so on return the tool is still in flight.
    void CollectTheStone() {
        Enter("School", kRoof);
        Reveal("orange");
        // It climbs the painted path a point a tap, and is collected at the top.
        for (int step = 0; step < 3; ++step) {
            Tap("orange");
            Wait(1.5f);
        }
        Tap("orange");
    }

    Ref<LToolsBar> Bar() { return LToolsBar::Instance(); }

    std::vector<Ref<ToyCollect>> ToolsInTheRoom() { return Scene::FindAll<ToyCollect>(); }

    // The flag alone is not enough, as the panel slides. The exact comparison with kOpenX holds
    // only once the slide has ended, so a test waits after tapping the button before it asks.
    bool BarIsOpen() { return Bar()->isOpen && Bar()->Get<RectTransform>()->AnchoredPosition().x == LToolsBar::kOpenX; }
};

TEST_F(MagicTools, TheStoneFliesIntoTheBarAndStaysThereAfterARestart) {
    CollectTheStone();
    // The state changes at the tap, not when the flight lands. The tests that quit or leave in
    // mid-flight rest on this.
    EXPECT_EQ(ToolState(LToolsEnum::orange), LToolStatesEnum::IsUsing);
    EXPECT_TRUE(Heard(Sound::collectLtool));
    EXPECT_TRUE(Reported("orange_收集到道具栏"));
    Tap("orange");
    Wait(3);
    ASSERT_EQ(Bar()->toolsInLBar.size(), 1) << "a second tap during the flight does nothing";
    EXPECT_EQ(Find<UiImage>("LtoolItem/Picture")->sprite, Sprite::Find("quest/tools", "stone"));
    EXPECT_TRUE(BarIsOpen());
    // With one entry the content is a fixed 70 plus one item height.
    EXPECT_FLOAT_EQ(Bar()->content->Size().y, 70 + Bar()->lToolItemHeight);

    Restart();
    Enter("School", kRoof);
    EXPECT_FALSE(IsShown("orange"));
    EXPECT_EQ(Bar()->toolsInLBar.size(), 1);
    EXPECT_FALSE(Bar()->isOpen) << "the bar is filled at the start without opening";

    // Shown again by mistake, a collected tool is not collected twice.
    Scene::Find("SiCeng/PaintingStone/orange")->SetActive(true);
    // Drops what was heard up to here, so that the check for the collecting sound speaks only of
    // the taps that follow.
    TakeTrace();
    Reveal("orange");
    Tap("orange");
    Wait(3);
    EXPECT_FALSE(Heard(Sound::collectLtool));
    EXPECT_EQ(Bar()->toolsInLBar.size(), 1);
    // Written straight into the record: a tap on a tool already used up must not turn it back to
    // IsUsing.
    Record().LToolItemInfos[LToolsEnum::orange] = LToolStatesEnum::WasUsed;
    Tap("orange");
    EXPECT_EQ(ToolState(LToolsEnum::orange), LToolStatesEnum::WasUsed);
}

TEST_F(MagicTools, AQuitDuringTheFlightLosesNothing) {
    CollectTheStone();
    // Short enough that the tool is still on its way. The bar after the restart can therefore be
    // filled only from the record.
    Wait(0.6f);
    Restart();
    Enter("School", kRoof);
    EXPECT_FALSE(IsShown("orange"));
    EXPECT_TRUE(IsShown("LtoolItem"));
}

TEST_F(MagicTools, DraggedFarEnoughRightTheToolLeavesTheBarFliesBackAndTheBarClosesByItself) {
    CollectTheStone();
    Wait(3);
    Down("LtoolItem");
    MoveBy({0, -1.2f});
    // The moves add up: the finger is 1.3 to the right after this one and 5.3 after the next.
    // Other tests take the tool out with a single move of 4, so the limit lies between 1.3 and 4.
    MoveBy({1.3f, 0});
    EXPECT_EQ(Bar()->toolsInLBar.size(), 1) << "up, down and a little to the right keep it in the bar";
    MoveBy({4, 0.5f});
    EXPECT_TRUE(Bar()->toolsInLBar.empty());
    // Asserted, because the next line takes element 0.
    ASSERT_EQ(ToolsInTheRoom().size(), 1);
    const Ref<ToyCollect> tool = ToolsInTheRoom()[0];
    EXPECT_TRUE(IsInView(tool->Name()));
    EXPECT_FALSE(MoveCam::Instance()->canUse) << "the finger drags the tool, not the room";
    Up();
    Wait(0.5f);
    EXPECT_TRUE(ToolsInTheRoom().empty()) << "nothing took it, so it flew back";
    EXPECT_EQ(Bar()->toolsInLBar.size(), 1);
    EXPECT_EQ(ToolState(LToolsEnum::orange), LToolStatesEnum::IsUsing);
    EXPECT_TRUE(MoveCam::Instance()->canUse);

    // The half second on top leaves time for the closing itself.
    Wait(LToolsBar::kAutoCloseSeconds + 0.5f);
    EXPECT_FALSE(Bar()->isOpen);
    Tap("OpenClose_Btn");
    EXPECT_TRUE(Heard(Sound::openBanshi));
    Wait(0.4f);
    EXPECT_TRUE(BarIsOpen());
    Tap("OpenClose_Btn");
    EXPECT_TRUE(Heard(Sound::closeBanshi));
    Wait(0.4f);
    EXPECT_FALSE(Bar()->isOpen);
}

TEST_F(MagicTools, EveryPressStartsAfreshWhateverTheLastOneLeftBehind) {
    CollectTheStone();
    Wait(3);
    const Ref<LToolItem> entry = Find<LToolItem>("LtoolItem");
    // As a press that began on the back button, and a tool that a gate once took and switched off, would leave them.
    entry->isHitUI = true;
    // The press must clear the isHitUI set above, or it would hand out no tool for the rest of the
    // test to use.
    Down("LtoolItem");
    ASSERT_TRUE(entry->toy_TC);
    const Ref<ToyCollect> pooled = entry->toy_TC;
    pooled->canTouch = false;
    pooled->parentVessel = Find<Vessel>("SiCeng/Bin");
    pooled->wasInVessels = {pooled->parentVessel->this_Coll2D()};
    Up();

    Down("LtoolItem");
    EXPECT_FALSE(entry->isHitUI);
    // The checks below mean something only if this is the very object that was spoiled above. A
    // different one would pass them without having been reset.
    ASSERT_EQ(entry->toy_TC, pooled) << "the pool hands the same tool out again";
    EXPECT_TRUE(pooled->canTouch);
    EXPECT_FALSE(pooled->parentVessel);
    EXPECT_TRUE(pooled->wasInVessels.empty());
    // Beyond the single fields, a drag has to work from start to end after the reset.
    MoveBy({4, 0});
    EXPECT_TRUE(Bar()->toolsInLBar.empty());
    Up();
}

TEST_F(MagicTools, ARoomLeftDuringTheFlightStillPutsTheToolInTheBar) {
    CollectTheStone();
    Tap("BackBtn");
    WaitForRoom("SelectRoom");
    Enter("School", kRoof);
    EXPECT_FALSE(IsShown("orange"));
    EXPECT_EQ(Bar()->toolsInLBar.size(), 1);
    // Outlasts the flight that was cut short, in case its ending still runs and adds the tool
    // again.
    Wait(3);
    EXPECT_EQ(Bar()->toolsInLBar.size(), 1) << "the ended flight adds no second entry";
}

TEST_F(MagicTools, AToolLeftLyingInATargetGoesBackToTheBarAndFreesTheTarget) {
    CollectTheStone();
    Wait(3);
    Down("LtoolItem");
    MoveBy({4, 0});
    // Fetched while the finger is still down, since letting go sends the tool back.
    const Ref<ToyCollect> tool = Find<LToolItem>("LtoolItem")->toy_TC;
    ASSERT_TRUE(tool);
    Up();
    // As a wrong tool dropped into a weather stone lies there.
    tool->KillTweens();
    const Ref<Vessel> target = Find<Vessel>("SiCeng/PicnicTable");
    target->InVessel(tool, target->object->Position());
    Wait(1);
    ASSERT_EQ(tool->parentVessel, target);
    // Counted with the tool inside, so giving it up must leave exactly one fewer.
    const int held = target->itemCount;
    EXPECT_TRUE(Bar()->toolsInLBar.empty());

    Tap("BackBtn");
    WaitForRoom("SelectRoom");
    EXPECT_EQ(target->itemCount, held - 1) << "the target has room again";
    EXPECT_FALSE(tool->object->IsActive());
    Enter("School", kRoof);
    ASSERT_EQ(Bar()->toolsInLBar.size(), 1);
    EXPECT_EQ(Bar()->toolsInLBar[0]->toolsEnum, LToolsEnum::orange);
}

TEST_F(MagicTools, TheBarAndTheHintButtonShowOnceAToolIsFoundButNotOnTheMapNorDuringATreatmentGame) {
    Enter("DarkMagic");
    EXPECT_FALSE(IsShown("OpenClose_Btn") || IsShown("LToHintBookBtn"));
    CollectTheStone();
    // Polled for up to 3 seconds, because CollectTheStone returns before the flight is over.
    EXPECT_TRUE(Within(3, [&] { return IsShown("OpenClose_Btn") && IsShown("LToHintBookBtn"); }));
    Enter("SelectRoom");
    EXPECT_FALSE(IsShown("OpenClose_Btn") || IsShown("LToHintBookBtn"));
    Enter("DarkMagic");
    EXPECT_TRUE(IsShown("OpenClose_Btn") && IsShown("LToHintBookBtn"));
    Reveal("FractureChair");
    Bring("Mao", "FractureChair");
    WaitFor("Gz_Game", 2);
    EXPECT_FALSE(IsShown("OpenClose_Btn") || IsShown("LToHintBookBtn"));
}

TEST_F(MagicTools, EveryToolsNameKeepsClearOfItsSlotsOutlineInEitherLanguage) {
    // The slot's outline, thicker at the bottom where its shadow is, and bending in at the lower corners beside the
    // name: that and a little air, in the slot's own units.
    constexpr float kEdge = 14;
    for (const platform::Language language : {platform::Language::english, platform::Language::chinese}) {
        Launch({.language = language});
        Enter("DarkMagic");
        // Tools go straight into the bar without being collected, which brings every name on
        // screen at once; none is the one value that stands for no tool.
        for (const LToolsEnum tool : EnumValues<LToolsEnum>()) {
            if (tool != LToolsEnum::none) Bar()->PutInBar(tool);
        }
        Wait(1);
        for (const Ref<LToolItem>& entry : Bar()->toolsInLBar) {
            // Growing by a negative amount shrinks the slot, leaving the area the name may fill.
            const Rect slot = entry->Get<RectTransform>()->LocalRect().Grown(-kEdge);
            const Vec2 at = entry->lTool_Text->object->LocalPosition().xy();
            const Rect bounds = entry->lTool_Text->LocalBounds();
            // The text's bounds are measured from its own origin, so its position is added to
            // bring them into the slot's units. A left edge at -40 in a text placed at 10 lies at
            // -30 in the slot.
            const Rect words{bounds.min + at, bounds.max + at};
            // For two upright rectangles, having both opposite corners inside proves the whole of
            // it inside.
            EXPECT_TRUE(slot.Contains(words.min) && slot.Contains(words.max))
                << entry->lTool_Text->text << " reaches from " << words.min.x << ", " << words.min.y << " to "
                << words.max.x << ", " << words.max.y << " in a slot from " << slot.min.x << ", " << slot.min.y
                << " to " << slot.max.x << ", " << slot.max.y;
        }
    }
}

TEST_F(MagicTools, TheHintBookOpensAtTheFirstToolNotYetUsed) {
    Record().LToolItemInfos[LToolsEnum::orange] = LToolStatesEnum::WasUsed;
    // Without saving, the restart would read the record as it was before orange was marked used.
    SaveRecord();
    Restart();
    Enter("DarkMagic");
    Tap("LToHintBookBtn");
    EXPECT_TRUE(Reported("右上角解密提示按钮点击"));
    const auto page = [&] { return std::string(Find<UiImage>("Page/lImg")->sprite.Id()); };
    EXPECT_EQ(page(), "page_green");

    Tap("clueBtn");
    Wait(0.4f);
    EXPECT_EQ(Find<UiImage>("Clue/book/RImg")->sprite.Id(), "clue_green");
    EXPECT_FALSE(IsShown("Book/closeBtn")) << "the clue has the one close button";
    Tap("Clue/book/closeBtn");
    Wait(0.3f);
    EXPECT_FALSE(IsShown("Clue"));
    EXPECT_TRUE(IsShown("Book/closeBtn"));

    std::vector<std::string> turned;
    // Seven turns go once round: the last lands on page_green, where the book opened. Orange is
    // among the pages although it is used, so that state decides only where the book opens.
    for (int turn = 0; turn < 7; ++turn) {
        Tap("nextBtn");
        turned.push_back(page());
    }
    EXPECT_THAT(turned, testing::ElementsAre("page_blue", "page_purple", "page_red", "page_pink", "page_fuhuo",
                                             "page_orange", "page_green"));
    Tap("Book/closeBtn");
    EXPECT_TRUE(Heard(Sound::returnLastStep));
    EXPECT_FALSE(IsShown("LToolsHint"));
}

TEST_F(MagicTools, EveryTapInTheHintBookAnswersWithASound) {
    CollectTheStone();
    Wait(3);
    // The order matters, as each button is reached through the one before it, and the clue must
    // close before the book's own close button shows again.
    for (const char* button : {"LToHintBookBtn", "nextBtn", "clueBtn", "Clue/book/closeBtn", "Book/closeBtn"}) {
        SCOPED_TRACE(button);
        TakeTrace();
        Tap(button);
        Wait(0.4f);
        EXPECT_FALSE(TakeTrace().sounds.empty());
    }
}

TEST_F(MagicTools, EachHintClosesWithItsButtonOrWhenTheRoomIsLeft) {
    Enter("DarkMagic");
    const Ref<Object> camera = Camera::Main()->object;
    for (const char* hint : {"circle", "cat"}) {
        SCOPED_TRACE(hint);
        LToHint::Instance()->ShowHint(true, hint);
        Wait(0.5f);
        EXPECT_TRUE(IsShown(std::string("Brown/") + hint));
        const float before = camera->XY().x;
        // The same drag is repeated once the hint is closed and must then move the camera, which
        // proves that it was the overlay that held the room still here.
        Drag(Target::Pixel{{1500, 300}}, Target::Pixel{{700, 300}});
        EXPECT_EQ(camera->XY().x, before) << "the overlay keeps the room still";

        Tap("Reel/closeBtn");
        Wait(0.3f);
        EXPECT_FALSE(IsShown("GlobalHint/bg") || IsShown("Reel"));
        Drag(Target::Pixel{{1500, 300}}, Target::Pixel{{700, 300}});
        Wait(1);
        EXPECT_NE(camera->XY().x, before);
    }

    // Left open on purpose, so that only the change of room can close it.
    LToHint::Instance()->ShowHint(true, "cat");
    Wait(0.5f);
    Enter("School", kRoof);
    EXPECT_FALSE(IsShown("GlobalHint/bg") || IsShown("Reel")) << "a hint shown on leaving the room is gone in the next";
}

}  // namespace
