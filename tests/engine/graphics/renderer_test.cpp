/*
 * Draws small scenes and compares single pixels, whole pictures or the renderer's own counters
 * with what they should be. Most tests build a scene from text, call Draw() and read colours with
 * At(), which takes world units around the middle of the picture. Tests about what lasts from one
 * frame to the next call DrawFrame() on the current Graphics instead, and then read Shown(),
 * AtlasUse() or LastFrame(). Those counters tell of the latest frame, so a test that compares two
 * frames has to keep the first one's numbers before it draws the second.
 */
#include "support/drawing_test.h"

#include <numeric>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/sorting_group.h"
#include "engine/graphics/text.h"
#include "engine/graphics/texture.h"
#include "engine/runtime.h"
#include "platform/host.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Le;

// Lower case and without alpha, since they are compared as text with what At() and Hex() return.
constexpr const char *kBlack = "#000000", *kWhite = "#ffffff", *kRed = "#ff0000", *kGreen = "#00ff00";

// Sorting layer beats order, order beats depth, a smaller z is nearer, and on a tie the later
// object in the hierarchy wins, as a child does over its parent. A group sorts as one thing: the
// red square of order 500 inside a group of order 0 stays behind a green one at z -1. In the last
// scene the red squares come later and would win, but for being inactive, disabled or wholly
// transparent.
TEST_F(DrawingTest, SortsByOrderThenDepthThenHierarchy) {
    // In each scene the green square is the one in front.
    const char* const kScenes[] = {
        "[{$green, order: 1, z: 900}, {$red, z: -900}]",
        "[{$green, z: -1}, {$red}]",
        "[{$red, children: [{$green}]}]",
        "[{$green, z: -1}, {group: 0, children: [{$red, order: 500, z: -5}]}]",
        "[{group: 1, children: [{$green, order: -500}]}, {$red}]",
        "[{group: 0, children: [{$green, order: 2}, {group: 1, $red, order: 9}]}]",
        "[{SortingGroup: {sortingLayer: 1}, $green}, {$red, order: 30000}]",
        "[{$green}, {$red, active: false}, {$red, SpriteRenderer: {enabled: false}}, {alpha: 0, $red}]",
    };
    for (std::string scene : kScenes) {
        for (const auto& [name, color] : {std::pair<std::string, const char*>{"$red", kRed}, {"$green", kGreen}}) {
            // A scene can name a colour several times, so the search repeats until none is left;
            // the text put in holds neither name, so the loop ends.
            while (Contains(scene, name)) {
                scene.replace(scene.find(name), name.size(), fmt::format("sprite: white, color: '{}'", color));
            }
        }
        const Ref<Object> root = Build("children: " + scene);
        Draw();
        EXPECT_EQ(At(0, 0), kGreen) << scene;
        // The scene is put away so that the next one is drawn alone.
        root->SetActive(false);
    }
}

TEST_F(DrawingTest, ShorthandsGiveWayToLaterFieldsAndAlphaRefinesColour) {
    Write("tile.yaml", "{alpha: 0.5, color: '#f00', order: 3, sprite: white}");
    const auto tile = Build("{use: tile, SpriteRenderer: {color: '#0f0'}, SortingGroup: {order: 7}}")->Get<Renderer>();
    // The later colour replaces the red but names no alpha, so the 0.5 from the used file still
    // holds.
    EXPECT_EQ(tile->color, Color(0, 1, 0, 0.5f));
    // The 7 belongs to the SortingGroup and leaves the renderer's own order alone.
    EXPECT_EQ(tile->order, 3);
}

TEST_F(DrawingTest, LooksChangeTheColour) {
    const auto square = Build("{sprite: white, size: [4, 4], color: '#f00'}")->Get<SpriteRenderer>();
    // Each row gives a look and the colours it leaves one unit above and below the middle. Under
    // water a clarity of 0.2 keeps 0.2 * 255 = 51 (33) of the red and adds 0.8 * 255 = 204 (cc) of
    // the blue. A vertical fill of 0.4 rises from the bottom of the 4-unit square at -2 to -0.4,
    // so it takes in -1 but not 1.
    const std::tuple<Look, const char*, const char*> kAboveAndBelow[] = {
        {{.shade = Shade::Grey}, "#4c4c4c", "#4c4c4c"},
        {{.shade = Shade::Inverted}, "#00ffff", "#00ffff"},
        {{.water = WaterLine{.color = {0, 0, 1}, .clarity = 0.2f}}, kRed, "#3300cc"},
        {{.clip = Rect{{-9, -9}, {9, 0}}}, kBlack, kRed},
        {{.fillAmount = 0.4f, .fillMode = FillMode::Vertical}, kBlack, kRed},
    };
    for (const auto& [look, above, below] : kAboveAndBelow) {
        // The whole look is replaced, so nothing of the row before carries over.
        square->look = look;
        Draw();
        EXPECT_THAT((std::array{At(0, 1), At(0, -1)}), ElementsAre(above, below));
    }
}

TEST_F(DrawingTest, ADialFillsClockwiseFromTheTop) {
    const auto dial = Build("{sprite: white, size: [4, 4]}")->Get<SpriteRenderer>();
    for (int quarters = 0; quarters <= 4; ++quarters) {
        dial->look.fillAmount = quarters / 4.f;
        Draw();
        // The corners are listed clockwise from the top right, so after two quarters the first
        // two, both on the right, are white and the others still black.
        const std::array corners{At(1, 1), At(1, -1), At(-1, -1), At(-1, 1)};
        for (int corner = 0; corner < 4; ++corner) EXPECT_EQ(corners[corner], corner < quarters ? kWhite : kBlack);
    }
}

TEST_F(DrawingTest, ATextureShowsItsEditsAndCanBeBlurred) {
    const auto texture = std::make_shared<Texture>(200, 200);
    const auto canvas = Object::Create("Canvas")->Add<SpriteRenderer>();
    canvas->sprite = Sprite(texture);
    // The texture is drawn once while still clear, so the edit below has to reach a picture
    // already in use.
    Draw();
    EXPECT_EQ(At(0, -0.05f), kBlack);

    // Rows count from the bottom, so the first 100 of the 200 fill the lower half with green.
    std::fill_n(texture->Edit().pixels.begin(), 200 * 100, Pixel{0, 255, 0, 255});
    Draw();
    EXPECT_THAT((std::array{At(0, 0.05f), At(0, -0.05f)}), ElementsAre(kBlack, kGreen));

    canvas->look.blur = 20;
    Draw();
    // Both spots lie five pixels from the edge of the green, well within a blur of 20, so green
    // spreads to the upper one and thins at the lower.
    EXPECT_NE(At(0, 0.05f), kBlack);
    EXPECT_NE(At(0, -0.05f), kGreen);
}

TEST_F(DrawingTest, MorePicturesThanTheAtlasHoldsAreAllDrawn) {
    for (int index = 0; index < 7; ++index) {
        Image image(2100, 2100);
        // Each picture is clear but for a red stripe 50 pixels wide, moved 100 pixels along from
        // the one before, so that all seven show through one another.
        for (int y = 0; y < image.height; ++y) std::fill_n(&image.At(700 + index * 100, y), 50, Pixel{255, 0, 0, 255});
        Object::Create("Big")->Add<SpriteRenderer>()->sprite = Sprite(std::make_shared<Texture>(image));
    }
    Draw();
    for (int index = 0; index < 7; ++index) {
        // A picture's middle is at pixel 1050, so stripe 0 spans 700 to 750, or -3.5 to -3 units.
        // Its middle is -3.25, and -2.75 lies in the gap before the next stripe.
        EXPECT_THAT((std::array{At(index - 3.25f, 0), At(index - 2.75f, 0)}), ElementsAre(kRed, kBlack));
    }
}

TEST_F(DrawingTest, EachFrameIsShownOnceWhenTheNextOneHasBeenMadeOrTheGameGoes) {
    Graphics& graphics = Graphics::Current();
    const platform::Window& window = Engine::Host().window;
    Object::Create("Camera")->Add<Camera>();
    // The window may have shown frames before this test, so only the difference counts.
    const int before = window.Presented();
    std::vector<int> shown;
    for (int frame = 0; frame < 3; ++frame) {
        graphics.DrawFrame();
        shown.push_back(window.Presented() - before);
    }
    // DrawFrame() shows the frame before the one it makes, which leaves the third still waiting
    // here. The second call finds nothing left to show.
    graphics.ShowLastFrame();
    shown.push_back(window.Presented() - before);
    graphics.ShowLastFrame();
    shown.push_back(window.Presented() - before);
    EXPECT_THAT(shown, ElementsAre(0, 1, 2, 3, 3));
}

TEST_F(DrawingTest, AViewThatNeedsMoreThanTheAtlasHoldsIsNotUploadedAgainEveryFrame) {
    Graphics& graphics = Graphics::Current();
    graphics.atlasSide = 256;  // room for six of the eight pictures below
    Object::Create("Camera")->Add<Camera>();
    for (int index = 0; index < 8; ++index) {
        Image image(100, 100, {uint8_t(index * 30), 0, 0, 255});
        Object::Create("Picture")->Add<SpriteRenderer>()->sprite = Sprite(std::make_shared<Texture>(image));
    }
    std::vector<int> uploads;
    for (int frame = 0; frame < 4; ++frame) {
        graphics.DrawFrame();
        uploads.push_back(graphics.AtlasUse().uploads);
    }
    EXPECT_EQ(uploads[0], 8);  // some of them as halved copies
    // The first frame has to send everything; after it the same view must be served from what the
    // atlas already holds.
    EXPECT_THAT(std::span(uploads).subspan(1), Each(0));
    EXPECT_EQ(graphics.AtlasUse().freshStarts, 0);
}

TEST_F(DrawingTest, ACoverReadiesThePicturesBeneathItInPartsOverSeveralFrames) {
    Graphics& graphics = Graphics::Current();
    Object::Create("Camera")->Add<Camera>();
    const auto picture = [](Ref<Object> parent, Pixel color) {
        const Ref<Object> holder = Object::Create("Picture", parent);
        holder->Add<SpriteRenderer>()->sprite = Sprite(std::make_shared<Texture>(Image(1200, 1000, color)));
        return holder;
    };
    // Overlays are laid out in screen pixels, so the pictures inside them are scaled by the pixels
    // per unit to come out at their own size.
    const auto overlay = [](const char* name, int sortingLayer) {
        const Ref<Object> holder = Object::Create(name);
        const Ref<SortingGroup> group = holder->Add<SortingGroup>();
        group->overlay = true;
        group->sortingLayer = sortingLayer;
        return holder;
    };
    const Ref<Object> cover = overlay("Cover", 2);
    picture(cover, {255, 0, 0, 255})->SetLocalScale(Sprite::kPixelsPerUnit);
    graphics.DrawFrame();  // What the cover shows is up before it covers anything.
    graphics.CoverWith(cover);
    // This one has no parent and lies in the world, so both the world and a lower overlay have
    // something to ready beneath the cover.
    picture({}, {0, 255, 0, 255});
    picture(overlay("Beneath", 1), {0, 0, 255, 255})->SetLocalScale(Sprite::kPixelsPerUnit);
    std::vector<size_t> sent;
    for (int frame = 0; frame < 6; ++frame) {
        graphics.DrawFrame();
        sent.push_back(graphics.AtlasUse().uploadedBytes);
    }
    // Each picture takes a pixel more on every side in the atlas, hence 1202 by 1002. At four
    // bytes a pixel one is about 4.8 million bytes, more than twice the budget of 2 MiB, so it can
    // only arrive in parts.
    const size_t budget = size_t(2) << 20, row = 1202 * sizeof(Pixel), whole = size_t(1202) * 1002 * sizeof(Pixel);
    // Pictures are sent by whole rows, so a frame may pass the budget by up to one row.
    EXPECT_THAT(sent, Each(Le(budget + row)));
    EXPECT_EQ(std::accumulate(sent.begin(), sent.end(), size_t(0)), 2 * whole);
    // Both pictures together make about 4.6 budgets, so five frames carry them and the sixth has
    // nothing to send.
    EXPECT_EQ(sent.back(), 0);
    graphics.CoverWith({});
    graphics.DrawFrame();
    EXPECT_EQ(graphics.AtlasUse().uploads, 0);  // all of it was up, and is drawn from there
}

TEST_F(DrawingTest, OnlyAnOpaquePictureThatLiesMostlyOverOthersMarksWhatItCovers) {
    Graphics& graphics = Graphics::Current();
    Object::Create("Camera")->Add<Camera>();
    const auto picture = [](const char* name, int width, int height, Vec3 at) {
        const Ref<Object> holder = Object::Create(name);
        const Image image(width, height, {255, 255, 255, 255});
        holder->Add<SpriteRenderer>()->sprite =
            Sprite(std::make_shared<Texture>(image, Rect{{0, 0}, {float(width), float(height)}}));
        holder->SetPosition(at);
        return holder;
    };
    // A wall on the left, a cupboard standing on it, and a poster on the right over nothing but the clear colour. The
    // wall leans a little, so that it is not cut down to what the cupboard leaves showing.
    picture("Wall", 800, 1080, {-5.6f, 0, 0})->SetAngle(1);
    picture("Cupboard", 700, 1000, {-5.6f, 0, -1});
    picture("Poster", 600, 800, {6, 0, -2});
    graphics.DrawFrame();  // brings the pictures into the atlas
    // The count is read from a second frame, when every picture is already in the atlas.
    graphics.DrawFrame();
    EXPECT_EQ(graphics.LastFrame().covering, 1) << "the cupboard alone";
    // A small sign that comes into view is brought into the atlas before the marks, not left to cost the frame them.
    picture("Sign", 14, 8, {-5.6f, 0, -3});
    graphics.DrawFrame();
    EXPECT_EQ(graphics.LastFrame().covering, 1) << "the frame in which the sign first shows";
}

TEST_F(DrawingTest, ALargePictureThatOthersMostlyCoverIsDrawnOnlyWhereItShowsAndLooksTheSame) {
    Graphics& graphics = Graphics::Current();
    Object::Create("Camera")->Add<Camera>();
    // A sky whose every pixel differs from those beside it, stretched far past the view: a part that sampled it
    // anywhere else than the whole does would show.
    Image sky(97, 61);
    for (int y = 0; y < sky.height; ++y) {
        // The products wrap at 256, which still leaves neighbours far apart in colour.
        for (int x = 0; x < sky.width; ++x) sky.At(x, y) = {uint8_t(x * 37), uint8_t(y * 53), uint8_t(x * y), 255};
    }
    const auto picture = [](const char* name, Image image, Vec3 at, float scale = 1, float angle = 0) {
        const Ref<Object> holder = Object::Create(name);
        const Rect opaque{{0, 0}, {float(image.width), float(image.height)}};
        holder->Add<SpriteRenderer>()->sprite = Sprite(std::make_shared<Texture>(std::move(image), opaque));
        holder->SetPosition(at);
        holder->SetLocalScale(scale);
        holder->SetAngle(angle);
    };
    // At this scale the 97 pixels span about 197 units, ten times the width of the view, and each
    // sky pixel is two units wide.
    picture("Sky", std::move(sky), {0.3f, 0.2f, 0}, 203.3f);
    // Walls beside a window, and one leaning out past the right edge of the view, whose box in view it fills less.
    const Image wall(800, 1080, {255, 255, 255, 255});
    // The left wall ends at x = -1.617 and the right one starts at -0.107, which leaves a window
    // about 1.5 units wide. The odd fractions put the edges between screen pixels, where a
    // careless cut would leave a seam.
    picture("Left", wall, {-5.617f, 0.013f, -1});
    picture("Right", wall, {3.893f, -0.021f, -1});
    picture("Leaning", Image(600, 1400, {90, 90, 90, 255}), {9.6f, 0, -2}, 1, 20);
    graphics.DrawFrame();  // brings the pictures into the atlas
    graphics.DrawFrame();
    const Image cut = graphics.Shown();
    // Kept now, because the next DrawFrame() replaces the numbers of this frame.
    const float layersCut = graphics.LastFrame().layers;
    graphics.skipCovered = false;
    graphics.DrawFrame();
    const Image whole = graphics.Shown();
    EXPECT_LT(layersCut, graphics.LastFrame().layers - 0.6f) << "the sky left out behind the walls";
    ASSERT_EQ(cut.pixels.size(), whole.pixels.size());
    // The place of the first differing pixel is compared with the picture's size, so a failure
    // tells where the two part.
    EXPECT_EQ(std::ranges::mismatch(cut.pixels, whole.pixels).in1 - cut.pixels.begin(), whole.pixels.size());
    // Drawn into a picture of its own, as a screenshot is, where a pixel's place is counted from another corner.
    const Image shot = graphics.Screenshot();
    const auto alike = [](Pixel a, Pixel b) {
        // A picture's place in the atlas sways the last bit.
        return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
    };
    EXPECT_TRUE(std::ranges::equal(shot.pixels, whole.pixels, alike));
}

TEST_F(DrawingTest, ARendererHeedsOnlyItsNearestMasks) {
    Build(R"(
children:
  - children:
      - {mask: white, at: [-2, 2]}
      - {sprite: white, size: [8, 1], at: [0, 2], masked: Inside}
  - children:
      - {SpriteMask: {sprite: white, size: [1, 8]}, at: [2, 0]}
      - {sprite: white, size: [8, 1], at: [0, -2], masked: Outside})");
    Draw();
    // The tall mask of the second group also lies over (2, 2), yet the first group's bar stays
    // hidden there, since it heeds only the mask beside it.
    EXPECT_THAT((std::array{At(-2, 2), At(0, 2), At(2, 2)}), ElementsAre(kWhite, kBlack, kBlack));
    // Masked outside, the second bar shows everywhere but under its own mask at x = 2.
    EXPECT_THAT((std::array{At(-2, -2), At(2, -2)}), ElementsAre(kWhite, kBlack));
}

TEST_F(DrawingTest, AMaskLeavesNoMarkForTheNextFrame) {
    const Ref<Object> scene = Build(R"(
children:
  - {name: Main, Camera: {clearColor: "#000"}}
  - {name: Mask, mask: white, at: [-2, 0]}
  - {sprite: white, size: [8, 1], masked: Inside})");
    Graphics& graphics = Graphics::Current();
    // The window keeps its stencil from frame to frame, unlike a picture drawn afresh.
    const auto shownAt = [&](float x) { return Hex(graphics.Shown().At(int((x + 9.6f) * 100), 540)); };
    graphics.DrawFrame();
    EXPECT_EQ(shownAt(-2), kWhite);
    scene->Child("Mask")->SetX(2);
    // The mask has moved, so its old place must be black again; a mark left in the stencil would
    // keep it white.
    graphics.DrawFrame();
    EXPECT_THAT((std::array{shownAt(-2), shownAt(2)}), ElementsAre(kBlack, kWhite));
}

TEST_F(DrawingTest, CamerasAndOverlaysShareTheScreen) {
    const Ref<Object> scene = Build(R"(
children:
  - {name: Inset, Camera: {depth: 1, viewport: [0.5, 0.5, 1, 1], cullingMask: 2, clearColor: "#00f"}, at: [50, 0]}
  - {name: Main, Camera: {clearColor: "#f00"}}
  - {sprite: white, color: "#0f0", layer: 1, at: [50, 0]}
  - {sprite: white, at: [50, 0], order: 1}
  - {sprite: white, at: [-5, 0]}
  - {name: List, SortingGroup: {overlay: true}, children: [{sprite: white, size: [200, 200], at: [100, 100]}]})");
    scene->Child("List")->Get<SortingGroup>()->clip = Rect{{0, 0}, {100, 500}};
    const Image screen = Graphics::Current().Screenshot();
    const auto at = [&](Vec2 pixel) { return Hex(screen.At(pixel.x, pixel.y)); };
    // In turn: the white square at -5, Main's red clear, the inset's middle, and the inset's blue
    // clear. Culling mask 2 lets in layer 1 alone, so the inset shows the green square and not the
    // white one of higher order at the same place.
    EXPECT_THAT((std::array{at({460, 540}), at({300, 540}), at({1440, 810}), at({1000, 600})}),
                ElementsAre(kWhite, kRed, kGreen, "#0000ff"));
    // The list covers pixels 0 to 200 each way, but its clip ends at x = 100, so 150 shows the red
    // beneath.
    EXPECT_THAT((std::array{at({50, 50}), at({150, 50})}), ElementsAre(kWhite, kRed));
    // The green square in the inset, the white one at -5 and the list; squares out of a camera's
    // view or on a layer it leaves out add nothing.
    EXPECT_EQ(Graphics::Current().LastFrame().quads, 3);

    const auto inset = scene->Child("Inset")->Get<Camera>();
    // The inset has half the screen's height for the same 10.8 units, so a unit is 50 pixels: 1440
    // + 50 = 1490.
    EXPECT_LT(Distance(inset->WorldToScreen({51, 0}), {1490, 810}), 0.01f);
    EXPECT_LT(Distance(inset->ScreenToWorld({1440, 1080}), {50, 5.4f}), 0.001f);
    EXPECT_EQ(Camera::Main(), scene->Child("Main")->Get<Camera>());

    // With a target size the camera draws into a picture of its own and no longer counts as on
    // screen, which leaves one.
    inset->targetSize = {60, 40};
    const Image photo = Image::Decode(inset->Render().EncodePng());
    EXPECT_EQ(photo.width, 60);
    EXPECT_EQ(Hex(photo.At(30, 20)), kGreen);
    EXPECT_EQ(Camera::OnScreen().size(), 1u);
}

TEST_F(DrawingTest, ADarkVeilDarkensWhatLiesBeneathItInPlaceOfBeingDrawnWhenThatIsExact) {
    // A red square and a grey clear under a half-dark veil, and a lamp that glows through it.
    const auto scene = [this] {
        return Build(R"(
children:
  - {name: Main, Camera: {clearColor: "#808080"}}
  - {name: Square, sprite: white, size: [4, 4], color: "#f00", at: [-3, 0]}
  - {name: Veil, sprite: white, size: [1000, 1000], color: "#00000080", order: 20}
  - {name: Lamp, sprite: white, at: [3, 0], order: 30})");
    };
    const auto renderer = [](Ref<Object> root, const char* name) { return root->Child(name)->Get<SpriteRenderer>(); };
    // Each case names what keeps the veil from being folded into the colours beneath it; the one
    // with an empty name changes nothing and is the one that folds.
    const std::pair<const char*, std::function<void(Ref<Object>)>> kCases[] = {
        {"", [](Ref<Object>) {}},
        {"an inverted square", [&](Ref<Object> root) { renderer(root, "Square")->look.shade = Shade::Inverted; }},
        {"a clipped veil",
         [&](Ref<Object> root) {
             renderer(root, "Veil")->look.clip = Rect{{-9, -9}, {9, 0}};
         }},
        {"a reddish veil", [&](Ref<Object> root) { renderer(root, "Veil")->color = Color(0.2f, 0, 0, 0.5f); }},
        {"a veil smaller than the view",
         [&](Ref<Object> root) {
             // 1000 units at this scale are 15, less than the 19.2 of the view, so the sides stay
             // bare.
             root->Child("Veil")->SetLocalScale({0.015f, 0.015f, 1});
         }},
        {"a blue clear beneath a camera that clears nothing",
         [](Ref<Object> root) {
             // The blue comes from another camera, drawn earlier because of its lower depth, so
             // the veil has to darken what that camera left.
             root->Child("Main")->Get<Camera>()->clearColor = Color::Clear();
             const Ref<Camera> beneath = root->Add<Camera>();
             beneath->depth = -1;
             beneath->cullingMask = 0;
             beneath->clearColor = Color(0, 0, 1);
         }},
    };
    Graphics& graphics = Graphics::Current();
    for (const auto& [keeper, change] : kCases) {
        const Ref<Object> root = scene();
        change(root);
        // The square, the clear, and the lamp.
        const auto at = [](const Image& screen) {
            // At 100 pixels a unit these are the world points (-3, 0), (0, 3.6) and (3, 0).
            return std::array{screen.At(660, 540), screen.At(960, 900), screen.At(1260, 540)};
        };
        const auto folded = at(graphics.Screenshot());
        const int quads = graphics.LastFrame().quads;
        graphics.foldVeils = false;
        const auto drawn = at(graphics.Screenshot());
        graphics.foldVeils = true;
        // Folding saves just the veil's own quad, and where something keeps it the two counts are
        // equal.
        EXPECT_EQ(quads, graphics.LastFrame().quads - (*keeper ? 0 : 1)) << keeper;
        for (size_t spot = 0; spot < folded.size(); ++spot) {
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
                // Folding rounds at another step than blending does, so a channel may differ by
                // one.
                EXPECT_NEAR(folded[spot].*channel, drawn[spot].*channel, 1) << keeper << " at spot " << spot;
            }
        }
        if (!*keeper) {
            // The veil's alpha is 128 of 255, which leaves 127 of each 255: red 255 becomes 127
            // (7f) and grey 128 becomes 64 (40). The lamp is drawn after the veil and stays white.
            EXPECT_THAT((std::array{Hex(folded[0]), Hex(folded[1]), Hex(folded[2])}),
                        ElementsAre("#7f0000", "#404040", kWhite));
        }
        root->SetActive(false);
    }
}

TEST_F(DrawingTest, LinesHaveRoundEndsAndCorners) {
    Build("LineRenderer: {points: [[-2, 0], [2, 0], [2, 2]], width: 1}");
    Draw();
    EXPECT_THAT((std::array{At(0, 0.45f), At(-2.45f, 0), At(2.3f, -0.3f), At(2, 2.45f)}), testing::Each(kWhite));
    // The line reaches half its width, 0.5, from its points. (-2.42, 0.42) is 0.59 from the end,
    // and (2.42, -0.42) as far from the corner, so both are clear, where square ends and corners
    // would fill them.
    EXPECT_THAT((std::array{At(0, 0.55f), At(-2.42f, 0.42f), At(2.42f, -0.42f)}), testing::Each(kBlack));
}

TEST_F(DrawingTest, TextWrapsAndStaysInItsBox) {
    const auto text = Build("Text: {box: [4, 2], color: '#0f0', outline: 0.06, outlineColor: '#f00'}")->Get<Text>();
    // The English words can wrap at spaces; the Chinese ones have none and must break between
    // characters.
    for (const char* words :
         {"Drag the patient onto the bed, then find the pill that the bubble shows to make her well.",
          "把病人拖到床上，再找到泡泡里的那颗药丸，她很快就会好起来。然后带她去花园里玩一玩吧。"}) {
        text->text = words;
        Draw();
        Rect ink;
        std::map<std::string, int> pixels;
        for (int y = 0; y < drawn_.height; ++y) {
            for (int x = 0; x < drawn_.width; ++x) {
                if (drawn_.At(x, y) == Pixel{0, 0, 0, 255}) continue;
                ink = ink.Including(Vec2(x, y) / 100 - Vec2(4, 4));
                ++pixels[Hex(drawn_.At(x, y))];
            }
        }
        EXPECT_THAT(ink.Width(), testing::FloatNear(3.8f, 0.3f)) << words;
        EXPECT_THAT(ink.Height(), testing::FloatNear(1.7f, 0.4f)) << words;
        // Both the green letters and their red outline must be there in quantity; a colour that
        // was not drawn counts as 0.
        EXPECT_GT(std::min(pixels[kGreen], pixels[kRed]), 1000) << words;
    }
    // The line breaks alone make three lines, the empty one among them, so wrapping has to add
    // two.
    EXPECT_EQ(TextLayout("one two\n\n一二。", 2.5f, 0).lines.size(), 5u);
}

TEST_F(DrawingTest, AWordLongerThanItsBoxShrinksWholeInPlaceOfBreaking) {
    // Two lines would be short enough for the box, but the word is not broken over them.
    const auto text = Build("Text: {box: [2, 1.5]}")->Get<Text>();
    text->text = "Hippopotamus";
    const Rect bounds = text->LocalBounds();
    EXPECT_LE(bounds.Width(), 2);
    // Less than one line's height at the set font size can only be a single line in smaller
    // letters.
    EXPECT_LT(bounds.Height(), text->lineHeight * text->fontSize) << "one line, smaller";
    EXPECT_TRUE(text->Holds(text->text));
    EXPECT_FALSE(text->Holds("Pneumonoultramicroscopicsilicovolcanoconiosis")) << "not even at its smallest";
}

}  // namespace
