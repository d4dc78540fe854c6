#include "playtest/aim.h"

#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/input/input_system.h"
#include "engine/input/pointer_handler.h"
#include "engine/input/pointer_press.h"
#include "engine/physics/physics.h"
#include "engine/ui/ui.h"
#include "playtest/player.h"

namespace Aim {
namespace {

constexpr int kSamplesPerSide = 15;

/// `world` is in the world of the object's canvas, when it is in one.
Rect ToScreen(Ref<Object> object, const Rect& world) {
    if (const auto canvas = object->GetInParent<Canvas>())
        return {canvas->ToScreen(world.min), canvas->ToScreen(world.max)};
    return {MainCamera()->WorldToScreen(world.min), MainCamera()->WorldToScreen(world.max)};
}

/// What stands for an object under a finger: its own collider or image, else the first below it.
Ref<Component> Surface(Ref<Object> object) {
    if (const auto collider = object->Get<Collider>()) return collider;
    if (const auto image = object->Get<UiImage>()) return image;
    if (const auto image = object->GetInChildren<UiImage>(); image && object->Get<Button>()) return image;
    if (const auto collider = object->GetInChildren<Collider>()) return collider;
    return object->GetInChildren<Renderer>();
}

Rect AreaOf(Ref<Object> object) {
    const Ref<Component> surface = Surface(object);
    if (const auto collider = surface.As<Collider>()) return ToScreen(collider->object, collider->Bounds());
    if (const auto renderer = surface.As<Renderer>()) return ToScreen(renderer->object, renderer->Bounds());
    return ToScreen(object, {object->XY(), object->XY()});
}

std::optional<Rect> VisibleAreaOf(Ref<Object> object) {
    const Rect area = AreaOf(object), screen{{}, Screen::Size()};
    if (!area.Overlaps(screen)) return std::nullopt;
    return Rect{screen.Nearest(area.min), screen.Nearest(area.max)};
}

[[noreturn]] void ThrowOffScreen(const Target& target) {
    throw PlayError("'" + target.Label() + "' is off screen");
}

/// The button, or else the image, that a touch on the interface goes to.
Ref<Object> InterfaceTaker(Ref<UiImage> image) {
    const Ref<Button> button = image->GetInParent<Button>();
    return button ? button->object : image->object;
}

/// What a touch at this pixel goes to: `wanted`, something in its way, or nothing.
Ref<Object> Taker(Vec2 pixel, Ref<Component> wanted) {
    const Ref<Component> cover = PerRun<InputSystem>().TopCover().As<Component>();
    if (cover && !wanted->object->IsUnder(cover->object)) return cover->object;

    const std::vector<Ref<UiImage>> images = Ui::Raycast(pixel);
    if (const Ref<UiImage> image = wanted.As<UiImage>()) {
        if (images.empty()) return {};
        const Ref<Object> taker = InterfaceTaker(images.front());
        return taker == InterfaceTaker(image) ? image->object : taker;
    }
    if (wanted->Get<PointerHandler>()) return PointerPress::ObjectAt(pixel);
    for (const Ref<Collider>& hit : Physics::AtPoint(MainCamera()->ScreenToWorld(pixel))) {
        if (hit == wanted) return hit->object;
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
    const Ref<Component> surface = Surface(object);
    if (!surface) throw PlayError("'" + target.Label() + "' takes no touches");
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
        const Ref<Object> taker = Taker(sample, surface);
        if (taker == surface->object) return sample;
        if (!inTheWay) inTheWay = taker;
    }
    throw PlayError(inTheWay ? fmt::format("'{}' takes the touch meant for '{}'", inTheWay->Path(), target.Label())
                             : fmt::format("'{}' takes no touches", target.Label()));
}

}  // namespace Aim
