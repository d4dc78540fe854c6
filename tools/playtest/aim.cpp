#include "playtest/aim.h"

#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/input/pointer_handler.h"
#include "engine/input/pointer_press.h"
#include "engine/physics/physics.h"
#include "playtest/player.h"

namespace Aim {
namespace {

constexpr int kSamplesPerSide = 15;

Rect ToScreen(const Rect& world) {
    return {MainCamera()->WorldToScreen(world.min), MainCamera()->WorldToScreen(world.max)};
}

/// The part of the screen that stands for an object: its collider, else the first below it, else its picture.
Rect AreaOf(Ref<Object> object) {
    if (const auto collider = object->GetInChildren<Collider>()) return ToScreen(collider->Bounds());
    if (const auto renderer = object->GetInChildren<Renderer>()) return ToScreen(renderer->Bounds());
    return ToScreen({object->XY(), object->XY()});
}

std::optional<Rect> VisibleAreaOf(Ref<Object> object) {
    const Rect area = AreaOf(object), screen{{}, Screen::Size()};
    if (!area.Overlaps(screen)) return std::nullopt;
    return Rect{screen.Nearest(area.min), screen.Nearest(area.max)};
}

[[noreturn]] void ThrowOffScreen(const Target& target) {
    throw PlayError("'" + target.Label() + "' is off screen");
}

/// What a touch at this pixel goes to: `wanted`, something in its way, or nothing.
Ref<Object> Taker(Vec2 pixel, Ref<Object> wanted) {
    if (wanted->Get<PointerHandler>()) return PointerPress::ObjectAt(pixel);
    for (const Ref<Collider>& hit : Physics::AtPoint(MainCamera()->ScreenToWorld(pixel))) {
        if (hit->object == wanted) return wanted;
    }
    return {};
}

}  // namespace

Ref<Camera> MainCamera() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) throw PlayError("there is no camera");
    return camera;
}

bool OnScreen(Vec2 pixel) {
    return Rect{{}, Screen::Size()}.Contains(pixel);
}

Vec2 Middle(const Target& target) {
    return target.IsPoint() ? target.PointOnScreen() : AreaOf(target.Resolve()).Center();
}

Vec2 ForDrop(const Target& target) {
    if (OnScreen(Middle(target))) return Middle(target);
    const auto visible = target.IsPoint() ? std::nullopt : VisibleAreaOf(target.Resolve());
    if (!visible) ThrowOffScreen(target);
    return visible->Center();
}

Vec2 ForPress(const Target& target) {
    if (target.IsPoint()) return ForDrop(target);
    Ref<Object> object = target.Resolve();
    if (!object->IsShown()) throw PlayError("'" + target.Label() + "' is hidden");
    if (const auto collider = object->GetInChildren<Collider>()) object = collider->object;
    const std::optional<Rect> area = VisibleAreaOf(object);
    if (!area) ThrowOffScreen(target);

    std::vector<Vec2> samples;
    for (int row = 0; row < kSamplesPerSide; ++row) {
        for (int column = 0; column < kSamplesPerSide; ++column) {
            samples.push_back(area->At(Vec2(column + 0.5f, row + 0.5f) / kSamplesPerSide));
        }
    }
    std::ranges::stable_sort(samples, {}, [&](Vec2 sample) { return Distance(sample, area->Center()); });

    Ref<Object> inTheWay;
    for (const Vec2 sample : samples) {
        const Ref<Object> taker = Taker(sample, object);
        if (taker == object) return sample;
        if (!inTheWay) inTheWay = taker;
    }
    throw PlayError(inTheWay ? fmt::format("'{}' takes the touch meant for '{}'", inTheWay->Path(), target.Label())
                             : fmt::format("'{}' takes no touches", target.Label()));
}

}  // namespace Aim
