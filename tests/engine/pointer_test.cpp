/*
 * Posts finger and focus events to the window, one a frame, and reads from two overlapping knobs
 * what they were told. The smaller one lies in front of the larger one at z 1, so a press at the
 * default pixel goes to it unless the interface or a capture takes the press.
 */
#include "engine/input/input.h"
#include "engine/input/pointer_handler.h"
#include "engine/input/pointer_press.h"
#include "engine/runtime.h"
#include "engine/ui/ui.h"
#include "platform/host.h"
#include "support/engine_test.h"

namespace {

using enum platform::InputEvent::Kind;

/// Writes down what it hears.
class Knob : public Component, public PointerHandler {
public:
    std::string heard;

    void OnMouseDown() override { heard += "down "; }
    void OnMouseDrag() override { heard += "drag "; }
    void OnMouseUp() override { heard += "up "; }
    void OnMouseCancel() override { heard += "cancel "; }
    void OnFocus(bool focused) override { heard += focused ? "back " : "away "; }
};

class Pointer : public EngineTest {
protected:
    Pointer() {
        Build("Camera: {}");
        back = Build("{collider: [4, 4], z: 1}")->Add<Knob>();
        front = Build("collider: [2, 2]")->Add<Knob>();
        Step();
    }

    void Send(platform::InputEvent::Kind kind, int finger = 0, Vec2 pixel = {960, 540}) {
        Engine::Host().window.Post({kind, finger, pixel.x, pixel.y});
        // The frame handles the posted event, so heard is up to date when Send returns.
        Step();
    }

    Ref<Knob> front, back;
};

TEST_F(Pointer, TheFrontColliderKeepsTheFirstFingerWhereverItGoes) {
    Send(fingerDown);
    Send(fingerDown, 1, {1110, 540});
    Send(fingerMove, 0, {10, 10});
    Send(fingerUp, 0, {10, 10});
    Send(fingerUp, 1);
    // A held finger drags in a frame even when it rests: one drag comes in the frame of the second
    // finger's press, the other with the move.
    EXPECT_EQ(front->heard, "down drag drag up ");
    EXPECT_EQ(back->heard, "");
}

TEST_F(Pointer, TheInterfaceKeepsItsPressesFromTheRoomBelow) {
    const Ref<Object> canvas = Build(R"(
Canvas:
children:
  - {name: Row, rect: 100, UiImage: }
  - {name: Sparkle_IgnoreUI, rect: 100, at: [150, 0], UiImage: })");
    const Vec2 row = Ui::ScreenPosition(canvas->Find("Row"));
    const Vec2 sparkle = Ui::ScreenPosition(canvas->Find("Sparkle_IgnoreUI"));
    ASSERT_EQ(PointerPress::ObjectAt(row), nullptr);
    // Both pictures are a UiImage; the name with _IgnoreUI is what lets a press through to the
    // room.
    ASSERT_EQ(PointerPress::ObjectAt(sparkle), back->object);

    Send(fingerDown, 0, row);
    Send(fingerUp, 0, row);
    EXPECT_EQ(front->heard + back->heard, "");
    Send(fingerDown, 0, sparkle);
    Send(fingerUp, 0, sparkle);
    EXPECT_EQ(back->heard, "down up ");
}

TEST_F(Pointer, LosingFocusCancelsThePress) {
    Send(fingerDown);
    Send(focusLost);
    Send(focusGained);
    Send(fingerUp);
    // The press ended with the cancel, so the later fingerUp gives no "up".
    EXPECT_EQ(front->heard, "down away cancel back ");
}

TEST_F(Pointer, ACoverHasTheTouchesUntilItIsDestroyed) {
    const Ref<Object> cover = Object::Create("Cover");
    Input::Capture(cover);
    Send(fingerDown);
    EXPECT_EQ(Input::CapturedTouches(cover).size(), 1u);
    cover->Destroy();
    Step();
    // A press that began under the cover is not handed to the knob once the cover is gone.
    Send(fingerUp);
    EXPECT_EQ(front->heard, "");
    Send(fingerDown);
    EXPECT_EQ(front->heard, "down ");
}

}  // namespace
