#include "engine/graphics/screen.h"
#include "engine/physics/physics.h"
#include "engine/ui/ui.h"
#include "playtest/aim.h"
#include "playtest/player.h"

namespace {

constexpr int kMostSwipes = 40;
constexpr float kSwipeSeconds = 0.2f;
/// Lets the view spring back from beyond its end.
constexpr float kSettleSeconds = 0.3f;
/// Of the window's width or height: a thing this near the edge is not comfortably in view.
constexpr float kEdgeShare = 0.14f;
constexpr float kLongestSwipeShare = 0.6f;

/// What scrolls a target into view: a list, or else the room.
struct Scroller {
    Ref<ScrollRect> list;
    Rect window{{}, Screen::Size()};
    Vec2 axes{1, 0};

    explicit Scroller(const Target& target)
        : list(target.IsPoint() ? nullptr : target.Resolve()->GetInParent<ScrollRect>()) {
        if (!list) return;
        const Rect local = list->Get<RectTransform>()->LocalRect();
        const auto onScreen = [&](Vec2 corner) {
            return window.Nearest(list->GetInParent<Canvas>()->ToScreen(list->object->ToWorld(corner)));
        };
        window = {onScreen(local.min), onScreen(local.max)};
        axes = Vec2(list->horizontal, list->vertical);
    }

    /// How badly a swipe from this pixel may go astray.
    int Risk(Vec2 pixel) const {
        const std::vector<Ref<UiImage>> images = Ui::Raycast(pixel);
        const bool scrolls = list ? !images.empty() && images.front()->object->IsUnder(list->object) : images.empty();
        const int things = Physics::AtPoint(Aim::MainCamera()->ScreenToWorld(pixel)).size();
        return scrolls ? things : std::numeric_limits<int>::max();
    }

    /// The emptiest place from which a swipe stays inside the window.
    Vec2 StartFor(Vec2 swipe) const {
        constexpr int kSteps = 12;
        const Rect starts{window.Nearest(window.min - swipe), window.Nearest(window.max - swipe)};
        std::vector<Vec2> places;
        for (int row = kSteps - 2; row > 0; --row) {
            for (int column = 1; column < kSteps; ++column) places.push_back(starts.At(Vec2(column, row) / kSteps));
        }
        return std::ranges::min(places, {}, [this](Vec2 place) { return Risk(place); });
    }
};

}  // namespace

void Player::Reveal(const Target& target) {
    const Target goal = target.Pinned();
    const Scroller scroller(goal);
    const Vec2 size = scroller.window.Size();
    const auto offCentre = [&] { return (Aim::Middle(goal) - scroller.window.Center()) * scroller.axes; };

    for (int swipes = 0; swipes < kMostSwipes; ++swipes) {
        const Vec2 before = offCentre();
        if (Rect::Around({}, size * (1 - 2 * kEdgeShare)).Contains(before)) break;
        const Vec2 swipe = Rect::Around({}, size * 2 * kLongestSwipeShare).Nearest(-before);
        const Vec2 start = scroller.StartFor(swipe);
        Drag(Target::Pixel{start}, Target::Pixel{start + swipe}, kSwipeSeconds);
        Wait(kSettleSeconds);
        if (offCentre().Length() > before.Length() - 1) break;
    }
    const Vec2 middle = Aim::Middle(goal);
    if (scroller.window.Contains(middle)) return;
    // A room scrolls only sideways, so one who stands on another floor of the building is beyond every swipe.
    const Vec2 fixed = Vec2(1, 1) - scroller.axes;
    if (fixed * scroller.window.Nearest(middle) != fixed * middle) {
        throw PlayError("'" + target.Label() + "' lies beyond the view where no swipe goes (another floor?)");
    }
    throw PlayError("no swipe brings '" + target.Label() + "' into view");
}
