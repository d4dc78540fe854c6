#include "playtest/aim.h"

#include "core/app/dont_destory.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/input/input_system.h"
#include "engine/input/pointer_handler.h"
#include "engine/input/pointer_press.h"
#include "engine/physics/physics.h"
#include "engine/ui/ui.h"
#include "interaction/tap_target.h"
#include "interaction/touch_item.h"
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

[[noreturn]] void ThrowOffScreen(const Target& target) {
    throw PlayError("'" + target.Label() + "' is off screen");
}

/// The button, or else the image, that a touch on the interface goes to.
Ref<Object> InterfaceTaker(Ref<UiImage> image) {
    const Ref<Button> button = image->GetInParent<Button>();
    return button ? button->object : image->object;
}

bool IgnoresInterface(Ref<Component> thing) {
    if (const auto item = thing->Get<TouchItem>()) return item->ignoreUI;
    if (const auto button = thing->Get<MyCollButton>()) return button->ignoreUI;
    return false;
}

/// An item under a tap target gets the finger too.
enum class Sharing { None, WithButtons };

/// What a touch at this pixel goes to: `wanted`, something in its way, or nothing.
Ref<Object> Taker(Vec2 pixel, Ref<Component> wanted, Sharing sharing) {
    const Ref<Component> cover = PerRun<InputSystem>().TopCover().As<Component>();
    if (cover && !wanted->object->IsUnder(cover->object)) return cover->object;

    const std::vector<Ref<UiImage>> images = Ui::Raycast(pixel);
    if (const Ref<UiImage> image = wanted.As<UiImage>()) {
        if (images.empty()) return {};
        const Ref<Object> taker = InterfaceTaker(images.front());
        return taker == InterfaceTaker(image) ? image->object : taker;
    }
    if (!IgnoresInterface(wanted) && DontDestory::IsPointerHitUI(pixel)) return InterfaceTaker(images.front());
    if (wanted->Get<PointerHandler>()) return PointerPress::ObjectAt(pixel);

    // What stands behind the interface, as the room does behind the open tray, turns the finger away.
    const bool shares = sharing == Sharing::WithButtons && !wanted->Get<MyCollButton>();
    const Vec2 world = MainCamera()->ScreenToWorld(pixel);
    for (const Ref<Collider>& hit : Physics::AtPoint(world)) {
        const Ref<TouchItem> item = hit->Get<TouchItem>();
        // Not at a hole in it, nor where it is cut off, though an item that takes no touch may still be pressed.
        if (hit->object == wanted->object) {
            if (!item || !item->CanTouch() || item->CanTouchAt(world)) return hit->object;
            continue;
        }
        const Ref<MyCollButton> button = hit->Get<MyCollButton>();
        if (item && item->FingerID < 0 && item->CanTouchAt(world) && !item->IsHitUI(pixel)) return hit->object;
        if (button && button->CanClick() && !button->IsHitUI(pixel) && !shares) return hit->object;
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

std::optional<Rect> VisibleArea(Ref<Object> object) {
    const Rect area = AreaOf(object), screen{{}, Screen::Size()};
    if (!area.Overlaps(screen)) return std::nullopt;
    return Rect{screen.Nearest(area.min), screen.Nearest(area.max)};
}

Vec2 Middle(const Target& target) {
    return target.IsPoint() ? target.PointOnScreen() : AreaOf(target.Resolve()).Center();
}

Vec2 ForDrop(const Target& target) {
    if (OnScreen(Middle(target))) return Middle(target);
    const auto visible = target.IsPoint() ? std::nullopt : VisibleArea(target.Resolve());
    if (!visible) ThrowOffScreen(target);
    return visible->Center();
}

Vec2 ForPress(const Target& target) {
    if (target.IsPoint()) return ForDrop(target);
    Ref<Object> object = target.Resolve();
    if (!object->IsShown()) throw PlayError("'" + target.Label() + "' is hidden");
    const Ref<Component> surface = Surface(object);
    if (!surface) throw PlayError("'" + target.Label() + "' takes no touches");
    const std::optional<Rect> area = VisibleArea(object);
    if (!area) ThrowOffScreen(target);

    std::vector<Vec2> samples;
    for (int row = 0; row < kSamplesPerSide; ++row) {
        for (int column = 0; column < kSamplesPerSide; ++column) {
            samples.push_back(area->At(Vec2(column + 0.5f, row + 0.5f) / kSamplesPerSide));
        }
    }
    std::ranges::stable_sort(samples, {}, [&](Vec2 sample) { return Distance(sample, area->Center()); });

    Ref<Object> inTheWay;
    for (const Sharing sharing : {Sharing::None, Sharing::WithButtons}) {
        for (const Vec2 sample : samples) {
            const Ref<Object> taker = Taker(sample, surface, sharing);
            if (taker == surface->object) return sample;
            if (!inTheWay) inTheWay = taker;
        }
    }
    throw PlayError(inTheWay ? fmt::format("'{}' takes the touch meant for '{}'", inTheWay->Path(), target.Label())
                             : fmt::format("'{}' takes no touches", target.Label()));
}

}  // namespace Aim
