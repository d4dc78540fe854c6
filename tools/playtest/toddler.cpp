/*
 * Feeds random touch input for three fingers into the game's window, one frame at a time. Advance
 * gives a resting finger a planned path now and then, and posts one pixel of it a frame, then the
 * lift. PlanGesture joins strokes between points drawn from visible objects or the whole screen.
 */
#include "playtest/toddler.h"

#include "engine/graphics/screen.h"
#include "engine/physics/collider.h"
#include "engine/ui/ui.h"
#include "interaction/tap_target.h"
#include "interaction/vessel.h"
#include "playtest/aim.h"
#include "playtest/player.h"

namespace {

using Kind = platform::InputEvent::Kind;

/// The frames that each finger rests, on average, between its gestures.
constexpr int kRestFrames[] = {12, 90, 240};
constexpr int kFramesBetweenFocusLosses = 2400;
/// Clear of the numbers that a script uses.
constexpr int kFirstFinger = 1000;

/// The visible areas of the shown objects that carry a T.
template <class T>
void AddAreas(std::vector<Rect>& areas) {
    for (const Ref<T>& thing : Scene::FindAll<T>()) {
        if (const auto area = Aim::VisibleArea(thing.template As<Component>()->object)) areas.push_back(*area);
    }
}

}  // namespace

void Toddler::PlayFrame() {
    if (OneIn(kFramesBetweenFocusLosses)) {
        // The fingers keep their paths while focus is away: nothing is posted for them in these 0
        // to 29 frames, and a gesture under way then goes on.
        player_.SetFocus(false);
        player_.WaitFrames(chance_.Int(0, 30));
        player_.SetFocus(true);
    }
    for (int number = 0; Finger & finger : fingers_) Advance(finger, number++);
    player_.WaitFrames(1);
}

void Toddler::LetGo() {
    for (int number = 0; Finger & finger : fingers_) {
        // With its path emptied, Advance posts the lift at the finger's last pixel. A finger
        // already up is passed over, since Advance might start a new gesture for it, but is still
        // counted.
        finger.path.clear();
        if (finger.down) Advance(finger, number);
        ++number;
    }
}

void Toddler::Advance(Finger& finger, int number) {
    if (!finger.down) {
        if (!OneIn(kRestFrames[number])) return;
        finger.path = PlanGesture();
    }
    // A path of three pixels gives a down, two moves and a lift, over four frames. The lift takes
    // no pixel and repeats the last position.
    const Kind kind = !finger.down ? Kind::fingerDown : finger.path.empty() ? Kind::fingerUp : Kind::fingerMove;
    finger.down = kind != Kind::fingerUp;
    if (finger.down) {
        // A planned point can lie off the screen, as when a drag starts near the edge or a rub
        // strays over it.
        finger.at = Rect{{}, Screen::Size()}.Nearest(finger.path.front());
        finger.path.pop_front();
    }
    player_.Host().window.Post({kind, kFirstFinger + number, finger.at.x, finger.at.y});
}

std::deque<Vec2> Toddler::PlanGesture() {
    const Vec2 screen = Screen::Size();
    const Vec2 start = OneIn(6) ? AnyPixel() : SomeThing();
    std::deque<Vec2> path{start};
    const int whim = chance_.Int(0, 100);
    if (whim < 40) {  // A tap, or a long press.
        AddStroke(path, start, 0, OneIn(8) ? 90 : 8);
    } else if (whim < 70) {  // Lifts it, as out of the tray, and puts it somewhere.
        AddStroke(path, start + Vec2(0, screen.y / 6), 3, 10);
        AddStroke(path, SomeDropTarget(), 4, 30);
        AddStroke(path, path.back(), 0, 10);
    } else if (whim < 78) {  // Rubs it over something.
        const Vec2 spot = SomeThing();
        AddStroke(path, spot, 4, 20);
        for (int rubs = chance_.Int(4, 30); rubs > 0; --rubs)
            AddStroke(path, spot + (AnyPixel() - screen / 2) / 6, 2, 6);
    } else if (whim < 84) {  // Holds it against the edge, where the room scrolls.
        AddStroke(path, {OneIn(2) ? 0 : screen.x, AnyPixel().y}, 5, 20);
        AddStroke(path, path.back(), 10, 120);
    } else {  // A swipe, or a throw.
        AddStroke(path, AnyPixel(), 1, 25);
    }
    return path;
}

void Toddler::AddStroke(std::deque<Vec2>& path, Vec2 to, int leastFrames, int mostFrames) {
    const Vec2 from = path.back();
    // Int leaves out its upper bound, hence the + 1. With 0 frames nothing is added and nothing
    // divided; going from 0 to 100 in 4 frames adds 25, 50, 75 and 100.
    const int frames = chance_.Int(leastFrames, mostFrames + 1);
    for (int frame = 1; frame <= frames; ++frame)
        path.push_back(from + (to - from) * (static_cast<float>(frame) / frames));
}

Vec2 Toddler::AnyPixel() {
    return PixelIn({});
}

Vec2 Toddler::SomeThing() {
    std::vector<Rect> areas;
    AddAreas<TouchItem>(areas);
    AddAreas<MyCollButton>(areas);
    AddAreas<PointerHandler>(areas);
    AddAreas<Button>(areas);
    return PixelIn(areas);
}

Vec2 Toddler::SomeDropTarget() {
    std::vector<Rect> areas;
    AddAreas<Vessel>(areas);
    return OneIn(4) ? SomeThing() : PixelIn(areas);
}

Vec2 Toddler::PixelIn(const std::vector<Rect>& areas) {
    // Each listed area is equally likely, whatever its size. An empty list means the whole screen,
    // which AnyPixel relies on.
    const Rect area = areas.empty() ? Rect{{}, Screen::Size()} : areas[chance_.Int(0, Count(areas))];
    const float across = chance_.Real(0, 1);
    return area.At({across, chance_.Real(0, 1)});
}
