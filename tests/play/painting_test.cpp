/*
 * Plays the painting toys in several rooms with simulated touches and then reads back what was
 * left: texture pixels, line renderers, child objects, sounds or a recognition score. A test
 * enters a room, reveals the toy, picks a tool and drags; the fixture turns object names plus
 * offsets in units into touch points and into texture pixels. Resting places are noted before a
 * tool is touched, since objects move once they are picked up. The last test instead lays shape
 * files in the data folder and asks the recogniser for one by name.
 */
#include <fmt/core.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "behaviours/painting/brushes.h"
#include "behaviours/painting/colouring_picture.h"
#include "behaviours/painting/pixel_canvas.h"
#include "behaviours/painting/stroke_recorder.h"
#include "core/camera/move_cam.h"
#include "core/camera/scene_property.h"
#include "core/sound/sounds/minigames.h"
#include "core/sound/sounds/props.h"
#include "engine/graphics/line_renderer.h"
#include "play/play_test.h"

namespace {

constexpr Pixel kRed{0xf2, 0x60, 0x6b, 255}, kBlue{0x62, 0xa8, 0xee, 255};

class Painting : public PlayTest {
protected:
    Vec2 On(std::string_view name, Vec2 offset = {}) const { return Find(name)->XY() + offset; }
    static float CameraX() { return MainCameraObject()->XY().x; }

    void Stroke(std::string_view name, Vec2 from, Vec2 to, float seconds = kDragSeconds) {
        Drag(On(name, from), On(name, to), seconds);
    }

    /// The pixel of a sprite's texture that lies so many units from its middle.
    static Pixel PixelOf(const Texture& texture, Vec2 offset) {
        // Offset {0, 0} reads the middle of the texture, and the object's own scale and angle play
        // no part. Nothing here clamps the result, so the offset has to stay within the picture.
        const Vec2 pixel = Vec2(texture.Width(), texture.Height()) / 2 + offset * Sprite::kPixelsPerUnit;
        return texture.Pixels().At(pixel.x, pixel.y);
    }
    Pixel PixelOf(std::string_view name, Vec2 offset = {}) const {
        return PixelOf(*Find<SpriteRenderer>(name)->sprite.GetTexture(), offset);
    }
};

TEST_F(Painting, AFastStrokeOnTheEaselHasNoGapsAndOutlastsARoomChange) {
    Enter("MiniWorld");
    Reveal("EaselPaper");
    Tap("BluePot");
    const float cameraX = CameraX();
    // Three units in 0.03 seconds is 100 units a second, so the touch positions lie far apart and
    // the paint between them has to be filled in.
    Stroke("EaselPaper", {-1.5f, 0}, {1.5f, 0}, 0.03f);
    Wait(1);
    EXPECT_EQ(CameraX(), cameraX);
    EXPECT_TRUE(MoveCam::Instance()->canUse);

    Enter("Home");
    Enter("MiniWorld");
    const Texture& paper = Find<Paint>("EaselPaper")->Picture();
    // About 300 samples, 0.01 apart, run just above the stroke's middle line; the first gap stops
    // the test and prints its x. With the clear pixel at 0.2 below, this holds half the brush's
    // width between 0.1 and 0.2.
    for (float x = -1.5f; x < 1.5f; x += 0.01f) ASSERT_EQ(PixelOf(paper, {x, 0.1f}), kBlue) << x;
    EXPECT_EQ(PixelOf(paper, {0, 0.2f}).a, 0);

    Reveal("EaselPaper");
    Tap("EaselSponge");
    Tap(On("EaselPaper"));
    EXPECT_TRUE(Heard(Sound::eraser));
    EXPECT_EQ(PixelOf(paper, {0, 0}).a, 0);
    EXPECT_EQ(PixelOf(paper, {1, 0}), kBlue);

    // A finger that crosses the whole paper every frame leaves the frame almost all its time.
    constexpr int kFrames = 60;
    Tap("RedPot");
    // From the corner away from the red brush, which stands up over the paper's other once it is chosen.
    Down(On("EaselPaper", {1.9f, -1.3f}));
    const auto start = std::chrono::steady_clock::now();
    // The finger swings between x 1.9 and -1.9 while it climbs 0.04 a frame, from -1.3 to 1.1
    // after 60 frames. That brings it past the point {1.5, 1}, which is read at the end.
    for (int frame = 0; frame < kFrames; ++frame) MoveBy({frame % 2 ? 3.8f : -3.8f, 0.04f}, Time::kFrameSeconds);
    const auto perFrame = (std::chrono::steady_clock::now() - start) / kFrames;
    Up();
    EXPECT_LT(perFrame, std::chrono::milliseconds(4));
    EXPECT_EQ(PixelOf(paper, {1.5f, 1}), kRed);
}

TEST_F(Painting, OneChalkIsLiftedAtATimeAndPuttingItDownMidStrokeFreesTheRoom) {
    Enter("Home");
    Reveal("Slate");
    const float ledge = On("PinkChalk").y;
    Tap("PinkChalk");
    Tap("WhiteChalk");
    EXPECT_FLOAT_EQ(On("PinkChalk").y, ledge);
    EXPECT_NEAR(On("WhiteChalk").y, ledge + 0.2f, 1e-4f);

    Down(On("Slate"));
    // The first touch has already marked the middle. The chalk goes back before the finger moves,
    // so the move to the right must leave 0.8 bare.
    Tap("WhiteChalk");
    MoveBy({1, 0});
    Up();
    EXPECT_EQ(PixelOf("Slate"), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(PixelOf("Slate", {0.8f, 0}).a, 0);
    EXPECT_TRUE(MoveCam::Instance()->canUse);
}

TEST_F(Painting, PencilLinesKeepTheirColoursUntilThePageIsTurned) {
    Enter("School", 0);
    Reveal("Page");
    // No pencil is tapped first: the page starts with the red one, as the first line's colour
    // shows below.
    Stroke("Page", {-1, 0}, {1, 0});
    Tap("BluePencil");
    Tap(On("Page", {0, 0.5f}));

    const auto lines = Find("Page")->GetAllInChildren<LineRenderer>();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Pixel::From(lines[0]->color), kRed);
    EXPECT_NEAR(lines[0]->Bounds().Width(), 2, 0.15f);
    EXPECT_EQ(Pixel::From(lines[1]->color), kBlue);
    EXPECT_EQ(lines[1]->points.size(), 1u);
    // The later line needs the higher order to lie over the earlier one where they cross.
    EXPECT_GT(lines[1]->order, lines[0]->order);

    Tap("FreshPage");
    EXPECT_EQ(Find("Page")->ChildCount(), 0);
}

TEST_F(Painting, CrayonsDrawOnlyOnTheStarAndATracedStarIsRecognised) {
    Enter("MiniWorld");
    Reveal("Tracing");
    // The callback writes to a local variable, so the score has to be given before RecognizeClick
    // returns; -1 remains if no call came.
    const auto score = [&] {
        float result = -1;
        const Ref<Demo1> recorder = Find<Demo1>("TracingBoard");
        recorder->RecognizeClick("star", {recorder, [&](float given) { result = given; }});
        return result;
    };

    // From one leg to the other, across the gap between them.
    Stroke("Tracing", {-0.65f, -0.95f}, {0.65f, -0.95f});
    // One stroke leaves two children because the gap between the legs, which is off the star,
    // breaks it in two.
    EXPECT_EQ(Find("Tracing")->ChildCount(), 2);
    EXPECT_LT(score(), 0.1f);

    Tap("WipeStar");
    EXPECT_EQ(Find("Tracing")->ChildCount(), 0);
    EXPECT_FALSE(IsShown("TracingBoard/Guide"));
    Down(On("Tracing", {0, 1}));
    // Odd corners lie at radius 0.5 and even ones at 1, each 36 degrees on from the last. Corner
    // 10 is at 360 degrees, back at {0, 1}, so the outline closes.
    for (int corner = 1; corner <= 10; ++corner) {
        Move(On("Tracing", Vec2(0, corner % 2 ? 0.5f : 1).Rotated(36 * corner)), 0.2f);
    }
    Up();
    EXPECT_GT(score(), 0.6f);
}

TEST_F(Painting, SprayBuildsUpWashesOffAndTheCanGoesHome) {
    Enter("School", 0);
    Reveal("Bricks");
    const Vec2 shelf = On("RedCan");
    const auto sweep = [&](const char* can) {
        Down(can);
        MoveBy(On("Bricks", {-1, 0}) - Find(can)->Child("DrawPoint")->XY(), 0.05f);
        // Measured anew, this takes up whatever distance the first move left between the can's
        // DrawPoint and the start of the sweep.
        MoveBy(On("Bricks", {-1, 0}) - Find(can)->Child("DrawPoint")->XY(), 0.05f);
        MoveBy({2, 0}, 0.15f);
        Up();
        Wait(0.3f);
        return PixelOf("Bricks", {0, 0.2f});
    };

    // The initialisers run from left to right, so the second sweep goes over the paint of the
    // first.
    const Pixel once = sweep("RedCan"), twice = sweep("RedCan");
    EXPECT_GT(once.a, 30);
    EXPECT_GT(twice.a, once.a);
    // Alpha is set to 255 on the copy, so that only the colour is compared and not how thick the
    // spray lies.
    EXPECT_EQ((Pixel{twice.r, twice.g, twice.b, 255}), kRed);
    EXPECT_LT(Distance(On("RedCan"), shelf), 0.001f);
    EXPECT_TRUE(Heard(Sound::penQingXinJi));
    EXPECT_GT(sweep("BlueCan").b, twice.b);
    EXPECT_EQ(sweep("WaterBottle").a, 0);
}

TEST_F(Painting, ARollerColoursInAndTheNextRecoloursAllThatWasPainted) {
    Enter("School", 0);
    Reveal("PaintedWhale");
    const auto whale = Find<CustomPaintSpriterender>("PaintedWhale");
    const Vec2 back = Find<SpriteRenderer>("PaintedWhale")->Bounds().Center(), shelf = On("BlueRoller");
    Drag("BlueRoller", back);
    Wait(0.5f);
    EXPECT_EQ(PixelOf("PaintedWhale"), kBlue);
    EXPECT_GT(whale->PaintedShare(), 0.1f);
    EXPECT_LT(whale->PaintedShare(), 0.8f);
    EXPECT_EQ(Find<CustomPaintSpriterender>("PaintedSun")->PaintedShare(), 0);
    EXPECT_LT(Distance(On("BlueRoller"), shelf), 0.001f);

    // This drag ends left of and below the middle, yet the middle is read next: its old blue has
    // to turn coral too.
    Drag("CoralRoller", back - Vec2(0.8f, 0.5f));
    EXPECT_EQ(PixelOf("PaintedWhale"), (Pixel{0xff, 0x8a, 0x80, 255}));
}

TEST_F(Painting, TheBoothPrintsOnePhotoOfWhatStandsInItWhichCanBeCarriedOff) {
    Enter("GengYiShi");
    Reveal("PhotoBooth");
    const Ref<Object> sitter = Object::Create("Sitter", Find("Lens"));
    sitter->SetLocalZ(-1);
    sitter->Add<SpriteRenderer>()->sprite = Sprite::White();
    sitter->Get<SpriteRenderer>()->color = kRed.ToColor();

    Tap("InstantCamera");
    Tap("InstantCamera");
    Wait(1.5f);
    EXPECT_TRUE(Heard(Sound::pressCam));
    EXPECT_EQ(std::ranges::count(Find("InstantCamera")->Children(), "Snapshot", &Object::name), 1);
    EXPECT_EQ(PixelOf("Snapshot/Photo"), kRed);
    // The sitter is narrower than the photo, so a pixel off to the side tells a real picture from
    // a plain red card.
    EXPECT_NE(PixelOf("Snapshot/Photo", {0.6f, 0}), kRed);

    const Vec2 floor(CameraX(), -4);
    Drag("Snapshot", floor);
    Wait(1);
    EXPECT_NEAR(On("Snapshot").x, floor.x, 0.1f);
}

}  // namespace

namespace {

TEST_F(Painting, AShapeInTheDataFolderIsNamedByItsFileAndOnlyPlainFilesAreRead) {
    // The game's own folder has a hyphen in its name, as the standard one does.
    const std::filesystem::path folder = Host().device.dataFolder;
    ASSERT_NE(folder.filename().string().find('-'), std::string::npos);
    std::string points;
    for (int i = 0; i < 12; ++i) points += fmt::format(R"(<Point X="{}" Y="{}"/>)", i * 10, i % 3 * 40);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // room is entered.
    std::ofstream(folder / "zigzag-1.xml") << "<Gesture Name=\"zigzag\"><Stroke>" << points << "</Stroke></Gesture>";
    // Opening a pipe with no writer to read it would block, and /dev/zero never ends: reading
    // either one would hang the game instead of failing a check.
    ASSERT_EQ(mkfifo((folder / "pipe.xml").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder / "endless.xml");

    Enter("MiniWorld");
    bool scored = false;
    Find<Demo1>()->RecognizeClick("zigzag", {Find<Demo1>(), [&](float) { scored = true; }});
    EXPECT_TRUE(scored);
}

}  // namespace
