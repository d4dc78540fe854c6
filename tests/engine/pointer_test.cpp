#include "engine/input/input.h"
#include "engine/input/pointer_handler.h"
#include "engine/runtime.h"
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
    EXPECT_EQ(front->heard, "down drag drag up ");
    EXPECT_EQ(back->heard, "");
}

TEST_F(Pointer, LosingFocusCancelsThePress) {
    Send(fingerDown);
    Send(focusLost);
    Send(focusGained);
    Send(fingerUp);
    EXPECT_EQ(front->heard, "down away cancel back ");
}

TEST_F(Pointer, ACoverHasTheTouchesUntilItIsDestroyed) {
    const Ref<Object> cover = Object::Create("Cover");
    Input::Capture(cover);
    Send(fingerDown);
    EXPECT_EQ(Input::CapturedTouches(cover).size(), 1u);
    cover->Destroy();
    Step();
    Send(fingerUp);
    EXPECT_EQ(front->heard, "");
    Send(fingerDown);
    EXPECT_EQ(front->heard, "down ");
}

}  // namespace
