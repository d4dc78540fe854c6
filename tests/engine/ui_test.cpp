/*
 * Lays out canvases, sends finger events through the host's window and checks positions, hits,
 * clicks and scrolling. Finger posts one event and steps a frame, so that no two events share one,
 * and Swipe joins a press, ten even moves and a lift. Hits are compared by name, from the front to
 * the back.
 */
#include "engine/ui/ui.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/runtime.h"
#include "platform/host.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

using Kind = platform::InputEvent::Kind;

class UiTest : public EngineTest {
protected:
    void Finger(Kind kind, Vec2 pixel) {
        Engine::Host().window.Post({kind, 0, pixel.x, pixel.y});
        Step();
    }
    void Swipe(Vec2 from, Vec2 to) {
        Finger(Kind::fingerDown, from);
        for (int step = 1; step <= 10; ++step) Finger(Kind::fingerMove, Lerp(from, to, step / 10.f));
        Finger(Kind::fingerUp, to);
    }
    void CountClicks(Ref<Object> button) {
        button->Get<Button>()->onClick.Add(button, [this] { ++clicks; });
    }
    static std::vector<std::string> NamesAt(Vec2 pixel) {
        std::vector<std::string> names;
        for (const Ref<UiImage>& image : Ui::Raycast(pixel)) names.push_back(image->Name());
        return names;
    }

    const Vec2 middle = Screen::Size() / 2;
    int clicks = 0;
};

TEST_F(UiTest, ElementsHangOnTheirAnchorsAndFollowAShrinkingViewport) {
    const Ref<Camera> camera = Build("{at: [7, 3], Camera: }")->Get<Camera>();
    const Ref<Object> canvas = Build(R"(
Canvas: {mode: Camera}
children:
  - {anchor: Fill, children: [{name: Back, anchor: TopLeft, at: [100, -100], rect: 120, UiImage: }]}
)");
    const Ref<Object> back = canvas->Find("Back");
    // Heights count up from the bottom of a screen 1080 high, so 100 below the top is 980. The
    // camera's own place in the world makes no difference.
    EXPECT_NEAR(Distance(Ui::ScreenPosition(back), {100, 980}), 0, 0.1);

    camera->viewport.max.y = 0.875f;
    Step();
    // The viewport loses an eighth of its height, and the canvas shrinks in both directions by the
    // same factor, to 87.5, 857.5.
    EXPECT_NEAR(Distance(Ui::ScreenPosition(back), Vec2(100, 980) * 0.875f), 0, 0.1);
    EXPECT_THAT(NamesAt(Ui::ScreenPosition(back)), ElementsAre("Back"));
}

TEST_F(UiTest, TheRayListsEveryHitInDrawingOrderFromTheFront) {
    Build("{Canvas: {order: 5}, children: [{name: Alert, rect: 100, UiImage: }]}");
    Build(R"(
Canvas:
children:
  - {name: Raised, rect: 100, UiImage: {order: 1}}
  - {name: Panel, anchor: Fill, UiImage: , children: [{name: Icon, rect: 100, UiImage: }]}
  - {name: Glow, rect: 100, UiImage: {raycastTarget: false}}
  - {name: Shrunk, rect: 100, scale: 0, UiImage: }
)");
    // Alert leads through its canvas's order and Raised through its own. Icon is drawn over Panel,
    // its parent. Glow takes no rays, and Shrunk has no area left to hit.
    EXPECT_THAT(NamesAt(middle), ElementsAre("Alert", "Raised", "Icon", "Panel"));
}

TEST_F(UiTest, AButtonClicksOnlyWhenTheFingerIsLiftedOnIt) {
    const Ref<Object> button = Build("{Canvas: , children: [{rect: 200, UiImage: , Button: }]}")->Child(0);
    CountClicks(button);
    // Lifted 40 pixels aside, which is still within the button's half width of 100.
    Swipe(middle, middle + Vec2(40, 0));
    EXPECT_EQ(clicks, 1);

    Swipe(middle, middle + Vec2(400, 0));
    Finger(Kind::fingerDown, middle);
    // Losing the focus gives up the press, so the lift after it returns is no click.
    Finger(Kind::focusLost, middle);
    Finger(Kind::focusGained, middle);
    Finger(Kind::fingerUp, middle);
    button->Get<Button>()->interactable = false;
    Swipe(middle, middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, AListScrollsInsteadOfClickingAndSpringsBackToItsEnd) {
    const Ref<Object> strip = Build(R"(
Canvas:
children:
  - rect: [600, 200]
    UiImage:
    ScrollRect: {content: Strip}
    children: [{name: Strip, rect: [1000, 200], children: [{rect: 200, UiImage: , Button: }]}]
)")
                                  ->Find("Strip");
    CountClicks(strip->Child(0));
    // Pulls beyond the end: a strip 1000 wide in a window of 600 can go (1000 - 600) / 2 = 200
    // either way. The press lands on the button, but the drag takes it over.
    Swipe(middle, middle + Vec2(700, 90));
    EXPECT_GT(strip->LocalPosition().x, 200);
    Wait(2);
    // It has sprung back to the limit, and the 90 pixels of upward movement left no trace.
    EXPECT_EQ(strip->LocalPosition().xy(), Vec2(200, 0));
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(NamesAt(middle + Vec2(310, 0)), testing::IsEmpty());
}

}  // namespace
