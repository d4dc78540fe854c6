/*
 * Draws, wipes and taps on the school's blackboard, and checks the result by the line renderers
 * under the slate, as every stroke adds one. Chalk, sponge and board share one state, the chalk in
 * hand: a tap on a chalk takes it or puts it down, the sponge clears it, and without it a drag
 * over the board draws nothing. The chalk pictures are separate, each playing its clip and sound
 * once per tap.
 */
#include "quest/school/blackboard.h"
#include "behaviours/painting/line_canvas.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/sorting_group.h"
#include "engine/rig/rig.h"
#include "play/covered_pixels.h"
#include "play/play_test.h"

namespace {

class Blackboard : public PlayTest {
protected:
    void SetUp() override {
        Enter("School", 3);
        Reveal("Blackboard");
        slate = Find("Blackboard/Slate");
    }

    std::vector<Ref<LineRenderer>> Lines() const { return slate->GetAllInChildren<LineRenderer>(); }
    /// A stroke across the middle of the board.
    void Scribble(float height = 0) {
        // Drags between two points of the world, not from an object, so the chalk in hand alone
        // decides whether a line appears. Different heights keep the strokes of one test apart.
        const Vec2 middle = slate->XY() + Vec2(0, height);
        Drag(middle + Vec2(-1.5f, 0), middle + Vec2(1.5f, 0.4f));
    }
    Ref<Object> Marker() const { return Find<Sc_MyPaintLine>("Blackboard")->hintBrushTf; }
    // The one star is moved from chalk to chalk by changing its parent. It keeps a parent while
    // hidden, so both conditions are needed.
    bool MarkerOn(std::string_view chalk) const {
        return Marker()->IsActive() && Marker()->Parent() == Find(std::string("Blackboard/") + std::string(chalk));
    }

    Ref<Object> slate;
};

TEST_F(Blackboard, TheChosenChalkWearsTheStarAndDrawsInItsColour) {
    EXPECT_TRUE(MarkerOn("WhiteChalk")) << "white is in hand from the start";
    Scribble();
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines().back()->color, Color::Hex(0xffffff));
    EXPECT_GT(Lines().back()->points.size(), 3u);

    const Vec3 resting = Find("Blackboard/PinkChalk")->LocalPosition();
    Tap("PinkChalk");
    EXPECT_TRUE(MarkerOn("PinkChalk"));
    EXPECT_EQ(Find("Blackboard/PinkChalk")->LocalPosition(), resting) << "the chalk itself stays on the ledge";
    Scribble(0.6f);
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines().back()->color, Color::Hex(0xffb3cf));

    // Tapped again, the chalk is put down: no star, and the board takes no chalk.
    Tap("PinkChalk");
    EXPECT_FALSE(Marker()->IsActive());
    Scribble(-0.3f);
    EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(Blackboard, TheSpongeWipesInTheBoardsOwnColourGoesHomeAndLeavesNoChalkInHand) {
    Scribble();
    const Ref<Sc_Eraser> sponge = Find<Sc_Eraser>("Blackboard/Sponge");
    const Vec3 home = sponge->object->LocalPosition();
    Drag(sponge, slate->XY() + Vec2(-1, 0));
    // Wiping takes no line away: the scribble is the first line and the wipe, drawn over it, the
    // second.
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines().back()->color, sponge->brush->color) << "a wipe is a stroke in the board's colour";
    EXPECT_EQ(Lines().back()->width, sponge->brush->brushSize);
    EXPECT_GT(Lines().back()->points.size(), 3u) << "it follows the finger";

    Wait(0.55f);
    EXPECT_EQ(sponge->object->Parent(), Find("Blackboard"));
    EXPECT_LT(Distance(sponge->object->LocalPosition().xy(), home.xy()), 0.01f) << "back on the ledge";
    // The strokes lie on the slate, so the sponge has to sort above the slate's group or it would
    // vanish behind them.
    EXPECT_GT(sponge->ThisSortingOrder(), slate->Get<SortingGroup>()->order) << "in front of the strokes";
    EXPECT_FALSE(Marker()->IsActive()) << "no chalk is in hand";
    Scribble(0.6f);
    EXPECT_EQ(Lines().size(), 2u) << "so the board draws nothing";

    Reveal("YellowChalk");  // a finger on the board with no chalk in hand scrolls the room
    Tap("YellowChalk");
    Scribble(0.6f);
    ASSERT_EQ(Lines().size(), 3u);
    EXPECT_EQ(Lines().back()->color, Color::Hex(0xffe08a));
}

TEST_F(Blackboard, AChalkPictureComesAliveOnceAtATapAndIsReadyAgainWhenItEnds) {
    for (const auto& [picture, sound] : {std::pair{"ChalkRocket", "rengRen"}, std::pair{"ChalkCat", "mao"}}) {
        Reveal(picture);
        const Ref<Sc_PaintAnim> drawing = Find<Sc_PaintAnim>(picture);
        // Empties the record of sounds, so that Heard answers for the next tap only.
        TakeTrace();
        Tap(picture);
        EXPECT_TRUE(Heard(sound)) << picture;
        EXPECT_TRUE(drawing->UAC->IsPlaying());
        Wait(0.3f);
        TakeTrace();
        Tap(picture);
        EXPECT_FALSE(Heard(sound)) << picture << " takes no tap while it plays";

        // 0.3 s of the clip have already gone by, so waiting its full length ends safely after it.
        Wait(drawing->UAC->ClipLength(drawing->animName));
        EXPECT_TRUE(drawing->canClick);
        EXPECT_EQ(drawing->UAC->Progress(), 0) << picture << " waits on its first frame";
        TakeTrace();
        Tap(picture);
        EXPECT_TRUE(Heard(sound)) << picture << " plays again from the start";
    }
}

// The chalk cat's slate hangs beside the rocket's and a little lower: the rocket, its flame and its stars show whole.
TEST_F(Blackboard, TheCatsSlateHidesNothingOfTheRocket) {
    Reveal("ChalkRocket");
    const Ref<Rig> rocket = Find<Rig>("ChalkRocket");
    const char* drawing[] = {"rocket", "flame", "star", "star2"};
    const auto showDrawing = [&](bool shown) {
        for (const char* bone : drawing) rocket->SetSlotColor(bone, shown ? Color::White() : Color::Clear());
    };
    const Covered covered = CoveredOf(*this, showDrawing, rocket->Bounds(), {Find("ChalkCat")});
    // Makes sure that enough of the rocket was drawn to be measured; with nothing drawn, the zero
    // below would prove nothing.
    EXPECT_GT(covered.of, 2000);
    EXPECT_EQ(covered.pixels, 0) << "of " << covered.of << " pixels of the rocket";
}

}  // namespace
