/*
 * Writes small SVG sheets, bakes them and checks the sprites, textures and drawn pixels that come
 * out. Bake stands between writing a sheet and using it, and returns the faults it met as text.
 * Build turns a YAML description into objects, Draw fills the picture that At reads, and
 * TakeErrors hands over the content errors. Sheets count in pixels with y downwards, rooms in
 * units of 100 px with y upwards.
 */
#include "engine/content/resources.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/texture.h"
#include "support/drawing_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using SheetTest = DrawingTest;

// The outer shift of 1000 px moves the three groups alike, so it drops out of their places
// relative to each other. The clip keeps the left half of the shade's circle, and the empty switch
// has a place but no picture.
constexpr const char* kLamp = R"svg(
<defs><clipPath id='left'><rect x='-50' y='-50' width='50' height='100'/></clipPath></defs>
<g fill='#f00' transform='translate(1000 0)'>
  <g id='stand' transform='translate(100 300)'><rect x='-20' y='-100' width='40' height='100'/></g>
  <g id='shade' transform='translate(150 100)'><circle r='50' fill='#0f0' clip-path='url(#left)'/></g>
  <g id='switch' transform='translate(50 250)'/>
</g>)svg";

TEST_F(SheetTest, TheDrawingIsTheLayout) {
    WriteSheet("lamp", kLamp);
    ASSERT_EQ(Bake(), "");
    EXPECT_EQ(Sprite::Find("lamp#stand").Bounds(), (Rect{{-0.2f, 0}, {0.2f, 1}}));
    EXPECT_EQ(Sprite::Find("lamp#shade").Size(), Vec2(0.5f, 1));

    const Ref<Object> lamp = Build(R"(
sprite: lamp#stand
children:
  - {name: Top, children: [{name: Shade, sprite: lamp#shade}]}
  - {name: Switch, at: lamp#switch, children: [{name: Back, sprite: lamp#stand, active: false}]}
  - {name: Moved, sprite: lamp#shade, at: [-2, 0], flip: true})");
    // Places are measured from the stand, which the root shows: the shade lies at (150 - 100, 300
    // - 100) px, hence (0.5, 2), and the switch at (50 - 100, 300 - 250) px, hence (-0.5, 0.5).
    EXPECT_EQ(lamp->Find("Shade")->XY(), Vec2(0.5f, 2));
    EXPECT_EQ(lamp->Find("Switch")->XY(), Vec2(-0.5f, 0.5f));
    EXPECT_EQ(lamp->Find("Back")->XY(), Vec2(0, 0));

    Draw();
    // The flip mirrors Moved about its pivot, so its half circle covers x from -2 to -1.5: green
    // at -1.8, nothing at -2.2.
    EXPECT_THAT((std::array{At(0, 0.5f), At(0, -0.1f), At(0.3f, 2), At(0.7f, 2), At(-1.8f, 0), At(-2.2f, 0)}),
                ElementsAre("#ff0000", "#000000", "#00ff00", "#000000", "#00ff00", "#000000"));

    Build("children:\n- sprite: lamp#bulb\n- sprite: lump#stand\n- order: 3");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(":2: the sheet 'lamp' has no sprite 'bulb'"),
                                          HasSubstr(":3: there is no sheet 'lump'"), HasSubstr(":4: 'order' needs")));
}

TEST_F(SheetTest, ABrokenSheetIsNamedWithItsLineAndTheOthersAreBaked) {
    const std::pair<const char*, const char*> kFaults[] = {
        {"<g id='a'>\n<rect></g>", ":3: "},
        {"<g id='a'/>\n<g id='a'/>", ":3: the id 'a' is used twice"},
        {"<g id='a'>\n<g id='b'/></g>", ":3: the sprite 'b' lies inside another"},
        {"<g id='a'>\n<text>A</text></g>", ":3: a sheet may not hold <text>"},
        {"<g id='a'>\n<rect fill='url(#gone)'/></g>", ":3: nothing has the id 'gone'"},
        {"<g id='a' transform='translate(x)'/>", ":2: cannot read the transform"},
        {"<g id='a'><path d='oops'/></g>", ":2: sprite 'a': it shows nothing"},
        {"<g id='a'><rect width='5000' height='1'/></g>", ":2: sprite 'a': it is over 4000 px long"},
    };
    int index = 0;
    for (const auto& [groups, message] : kFaults) WriteSheet(fmt::format("bad{}", index++), groups);
    WriteSheet("lamp", kLamp);

    const std::string faults = Bake();
    index = 0;
    for (const auto& [groups, message] : kFaults) {
        EXPECT_THAT(faults, HasSubstr(fmt::format("content/bad{}.svg{}", index++, message)));
    }
    // A group with nothing in it is allowed and counts as the third sprite, unlike one whose
    // shapes come to nothing.
    EXPECT_EQ(Sprite::AllOf("lamp").size(), 3u);
}

TEST_F(SheetTest, BakingIsIncrementalAndRepeatable) {
    WriteSheet("lamp", kLamp);
    WriteSheet("old", "<g id='a'/>");
    Bake();
    const auto first = Resources::ReadBaked("sheets/lamp.sheet");

    std::filesystem::rename(Folder() / "content/old.svg", Folder() / "content/new.svg");
    Bake();
    // The log names what a bake had to make. Renaming leaves the contents as they were, so
    // new.sheet appears without being made anew.
    EXPECT_EQ(Resources::ReadBaked("../log"), "");
    EXPECT_TRUE(Resources::ReadBaked("sheets/new.sheet"));
    EXPECT_FALSE(Resources::ReadBaked("sheets/old.sheet"));

    std::filesystem::remove_all(Folder() / "cache");
    Bake();
    EXPECT_THAT(*Resources::ReadBaked("../log"), HasSubstr("lamp.sheet"));
    EXPECT_EQ(Resources::ReadBaked("sheets/lamp.sheet"), first);
}

TEST_F(SheetTest, StripsHaveNoSeamsAndEdgesNoDarkFringe) {
    WriteSheet("wall", R"svg(<g id='strip'><rect width='101' height='51' fill='#fff'/></g>
                             <g id='ball'><circle r='40.3' fill='#fff'/></g>)svg");
    Bake();
    // Scales and places off the pixel grid put the tile joins and the ball's edge between screen
    // pixels. White on white over black shows a gap or a badly blended edge as a darker pixel; 254
    // leaves one step for rounding.
    for (const float scale : {1.f, 0.77f, 0.31f, 1.9f}) {
        const Ref<Object> wall = Build(fmt::format(R"(
{{sprite: wall#strip, size: [40, 40], tiled: true, at: [-5.123, 5.456], scale: {},
  children: [{{sprite: wall#ball, at: [4.3, -4.3], angle: 20}}]}})",
                                                   scale));
        Draw();
        EXPECT_EQ(std::ranges::count_if(drawn_.pixels, [](Pixel pixel) { return pixel.r < 254; }), 0) << scale;
        wall->SetActive(false);
    }
}

TEST_F(SheetTest, NineSlicesKeepTheirCorners) {
    WriteSheet("card", R"svg(<g id='a'><rect x='-50' y='-50' width='100' height='100' fill='#f00'/>
                             <rect x='-30' y='-30' width='60' height='60' fill='#00f'/></g>)svg");
    Bake();
    Build("{sprite: card#a, size: [6, 4], border: 0.25}");
    Draw();
    // The card spans x -3 to 3 and y -2 to 2 with a red rim still 0.2 wide, so blue begins inside
    // 2.8 and 1.8. Plain stretching would widen the rim to 0.2 * 6 = 1.2 and turn (2.7, 1.7) red.
    EXPECT_THAT((std::array{At(3.05f, 0), At(2.85f, 0), At(2.7f, 1.7f), At(0, -1.85f)}),
                ElementsAre("#000000", "#ff0000", "#0000ff", "#ff0000"));
}

// The boxes are in texture pixels. In the ell the top band has 100 * 50 = 5000 px and the upright
// 40 * 100 = 4000, so the band wins.
TEST_F(SheetTest, EachSpriteKnowsTheLargestBoxOfItsPixelsThatAreWhollyOpaque) {
    WriteSheet("shapes", R"svg(<g id='ell'><rect width='100' height='50'/><rect width='40' height='100'/></g>
                               <g id='mist'><rect width='100' height='100' fill-opacity='0.5'/></g>)svg");
    Bake();
    // Rows count from the bottom: the wide top band is the upper half.
    EXPECT_EQ(Sprite::Find("shapes#ell").GetTexture()->Opaque(), (Rect{{0, 50}, {100, 100}}));
    EXPECT_EQ(Sprite::Find("shapes#mist").GetTexture()->Opaque().Area(), 0);
}

TEST_F(SheetTest, ARoundPictureIsDrawnAsItsOutlineWhereThatSavesEnoughPixels) {
    WriteSheet("toys", "<g id='ball'><circle r='100' fill='#fff'/></g>");
    Bake();
    // Whole or stretched, the ball's empty corners are left out; sliced, or too small on the screen to gain much, it
    // keeps its box.
    const std::pair<const char*, bool> kBalls[] = {
        {"{sprite: toys#ball}", true},
        {"{sprite: toys#ball, size: [6, 4]}", true},
        {"{sprite: toys#ball, size: [6, 4], border: 0.25}", false},
        {"{sprite: toys#ball, scale: 0.4}", false},
    };
    Graphics& graphics = Graphics::Current();
    // Each ball is drawn with and without the cut corners, so a difference in layers comes from
    // them alone. At full size the corners hold about 0.86 of the box's 4 square units, at scale
    // 0.4 just 0.14 of 0.64.
    for (const auto& [ball, outlined] : kBalls) {
        const Ref<Object> root = Build(fmt::format("children: [{{name: Main, Camera: {{}}}}, {}]", ball));
        graphics.Screenshot();
        const float leftOut = graphics.LastFrame().layers;
        graphics.leaveOutCutCorners = false;
        graphics.Screenshot();
        graphics.leaveOutCutCorners = true;
        const float whole = graphics.LastFrame().layers;
        if (outlined) {
            EXPECT_GT(whole - leftOut, 0.001f) << ball;
        } else {
            EXPECT_EQ(whole, leftOut) << ball;
        }
        root->SetActive(false);
    }
}

}  // namespace
