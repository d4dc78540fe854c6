/*
 * Checks the drawing tools and the camera panel against results worked out another way. Strokes
 * are compared with a slow pixel loop, gestures are matched against two small templates, and the
 * panel is driven through its buttons with fake cameras whose grey value tells which one took the
 * photo.
 */
#include "behaviours/device_camera_panel.h"
#include "behaviours/painting/disc_stroke.h"
#include "behaviours/painting/gesture.h"
#include "engine/graphics/texture.h"
#include "engine/runtime.h"
#include "engine/ui/ui.h"
#include "platform/device_camera.h"
#include "platform/host.h"
#include "support/engine_test.h"

namespace {

TEST(DiscStroke, PaintsWhatDiscsPaintedPixelByPixelWould) {
    constexpr Pixel kInk{1, 2, 3, 4};
    for (const int radius : {0, 1, 7, 60}) {
        Image byRows(101, 100), byPixels = byRows;
        DiscStroke stroke(byRows, kInk);
        // The centres lie near the right edge, past the lower edge and between pixels, so clipping
        // and rounding are both exercised. Image coordinates are the centre's plus 50.
        for (const Vec2 centre : {Vec2(49.5f, 0), {-20.3f, -48.7f}, {-19.9f, -48.1f}, {3, 4}, {30.25f, 4}}) {
            stroke.AddDisc(centre, radius);
            // This loop defines the expected shape, oddities included. The upper bounds are left
            // out and int() cuts towards zero, so -20.3 gives -20. Radius 0 paints nothing. Radius
            // 1 at (3, 4) tests x 2 to 3 and y 3 to 4 and paints (2, 4), (3, 3) and (3, 4), but
            // not (4, 4) or (3, 5).
            for (int x = int(centre.x) - radius; x < int(centre.x) + radius; ++x) {
                for (int y = int(centre.y) - radius; y < int(centre.y) + radius; ++y) {
                    const bool inDisc = (Vec2(x, y) - centre).SquaredLength() <= radius * radius;
                    if (inDisc && byPixels.Contains(x + 50, y + 50)) byPixels.At(x + 50, y + 50) = kInk;
                }
            }
        }
        // The images are compared only after Finish, so a stroke may hold rows back until then.
        stroke.Finish();
        EXPECT_TRUE(byRows.pixels == byPixels.pixels) << radius;
    }
}

TEST(Gesture, IgnoresSizePlaceAndStrokeOrder) {
    const Gesture known[] = {
        *Gesture::FromXml(R"(<Gesture Name="corner"><Stroke><Point X="0" Y="0"/><Point X="0" Y="1"/>
                             <Point X="1" Y="1"/></Stroke></Gesture>)"),
        *Gesture::FromXml(R"(<Gesture Name="cross"><Stroke><Point X="-1"/><Point X="1"/></Stroke>
                             <Stroke><Point Y="-1"/><Point Y="1"/></Stroke></Gesture>)"),
    };
    // The same cross as the template, but a hundred times larger, centred on (500, 200), with the
    // vertical stroke first and both strokes drawn in the opposite direction. The last number of
    // each point is its stroke.
    const Gesture::Point cross[] = {{{500, 300}, 0}, {{500, 100}, 0}, {{600, 200}, 1}, {{400, 200}, 1}};
    const Gesture::Match match = Gesture(cross, "").Classify(known);
    EXPECT_EQ(match.name, "cross");
    EXPECT_GT(match.score, 0.6f);
    EXPECT_EQ(known[0].Classify(known).score, 1);

    // With no points or a single one there is no shape to compare, so the score is 0 rather than
    // an error.
    EXPECT_EQ(Gesture({}, "").Classify(known).score, 0);
    EXPECT_EQ(Gesture({cross, 1}, "").Classify(known).score, 0);
    EXPECT_FALSE(Gesture::FromXml("<Gesture><Stroke>"));
    EXPECT_FALSE(Gesture::FromXmlFile("no such file"));
}

/// Films one grey.
struct FakeCamera : platform::DeviceCamera {
    explicit FakeCamera(uint8_t grey) : grey(grey) {}

    void Start(const Request&) override { running = true; }
    void Stop() override { running = false; }
    std::optional<Frame> TakeFrame() override { return Frame{1, 1, {grey, grey, grey, 255}}; }

    uint8_t grey;
    bool running = false;
};

using DeviceCameraPanel = EngineTest;

TEST_F(DeviceCameraPanel, DoesNothingWithoutACameraAndUsesTheFirstTwoOfMany) {
    const auto panel = Build(R"(
Canvas:
DeviceCameraCall: {startPhotoBtn: Open, getPhotoBtn: Take, changeBtn: Swap, photoImage: Live, photoPreview: Still}
children:
  - {name: Live, anchor: TopLeft, at: [200, -150], rect: [400, 300], UiImage: }
  - {name: Still, UiImage: }
  - {name: Open, Button: }
  - {name: Take, Button: }
  - {name: Swap, Button: })")
                           ->Get<DeviceCameraCall>();
    const auto press = [&](std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) {
            // The handlers are called directly, and the frames before and after each press give
            // the panel time to act on it.
            Step(3);
            panel->Child(button)->Get<Button>()->onClick();
        }
        Step(3);
    };
    press({"Open", "Swap", "Take"});
    EXPECT_FALSE(panel->photoPreview->sprite);

    // The test keeps its own pointers so that it can see which camera runs. The second Open must
    // find cameras that were not there at the first.
    const std::shared_ptr<FakeCamera> cameras[] = {std::make_shared<FakeCamera>(10), std::make_shared<FakeCamera>(20),
                                                   std::make_shared<FakeCamera>(30)};
    Engine::Host().device.cameras.assign(std::begin(cameras), std::end(cameras));
    press({"Open", "Swap", "Take"});
    // A frame is a single pixel, so a photo with a pixel at (200, 150) was not simply copied from
    // it. The value 20 belongs to the second camera, chosen by Swap.
    EXPECT_EQ(panel->photoPreview->sprite.GetTexture()->Pixels().At(200, 150).r, 20);
    EXPECT_EQ(panel->photoImage->object->LocalScale().x, -1);
    EXPECT_TRUE(cameras[1]->running && !cameras[0]->running);

    press({"Swap"});
    EXPECT_EQ(panel->photoImage->object->LocalScale().x, 1);
    EXPECT_TRUE(cameras[0]->running && !cameras[1]->running && !cameras[2]->running);
}

}  // namespace
