/*
 * Keeps a list of the enabled cameras for each run and converts points between the world, viewport
 * shares and pixels. OnEnable and OnDisable maintain the list, and Main and OnScreen choose from
 * it afresh at each call. The conversions rest on PixelRect, whose aspect gives View its width.
 */
#include "engine/graphics/camera.h"

#include <algorithm>

#include "engine/base/per_run.h"
#include "engine/content/field_codecs.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/screen.h"
#include "engine/scene/object.h"

// Early, so that whatever else wakes with a scene finds its cameras.
REGISTER(Camera, .order = -200);

namespace {

struct Cameras {
    std::vector<Ref<Camera>> running, onScreen;
};

Vec2 ShareOf(const Rect& whole, Vec2 point) {
    return whole.Width() > 0 && whole.Height() > 0 ? (point - whole.min) / whole.Size() : Vec2();
}

}  // namespace

std::span<const Ref<Camera>> Camera::OnScreen() {
    auto& [running, onScreen] = PerRun<Cameras>();
    // The span looks into this shared vector, so it holds only until the next call refills it.
    onScreen.clear();
    for (const Ref<Camera>& camera : running) {
        if (camera->targetSize != Vec2()) continue;
        // Equal depths stay in the order they were enabled: depths 1, 0, 1 for A, B, C give B, A,
        // C.
        onScreen.insert(std::ranges::upper_bound(onScreen, camera->depth, {}, &Camera::depth), camera);
    }
    return onScreen;
}

Ref<Camera> Camera::Main() {
    Ref<Camera> lowest;
    for (const Ref<Camera>& camera : PerRun<Cameras>().running) {
        // The tag wins at once, even for a camera with an empty mask or a target of its own.
        if (camera->object->tag == "MainCamera") return camera;
        const bool shows = camera->cullingMask != 0 && camera->targetSize == Vec2();
        if (shows && (!lowest || camera->depth < lowest->depth)) lowest = camera;
    }
    return lowest;
}

void Camera::Describe(Fields& fields) {
    FIELDS(orthographicSize, depth, viewport, cullingMask, clearColor, targetSize);
}

void Camera::OnEnable() {
    PerRun<Cameras>().running.push_back(this);
}

void Camera::OnDisable() {
    std::erase(PerRun<Cameras>().running, Ref(this));
}

Rect Camera::PixelRect() const {
    if (targetSize != Vec2()) return {{}, targetSize};
    return {viewport.min * Screen::Size(), viewport.max * Screen::Size()};
}

float Camera::Aspect() const {
    const Vec2 size = PixelRect().Size();
    return size.y > 0 ? size.x / size.y : 1;
}

Rect Camera::View() const {
    // With a half height of 5.4 and an aspect of 2, the view is 21.6 by 10.8 units.
    return Rect::Around(object->XY(), Vec2(Aspect(), 1) * 2 * orthographicSize);
}

Vec2 Camera::WorldToViewport(Vec2 world) const {
    return ShareOf(View(), world);
}

Vec2 Camera::ScreenToViewport(Vec2 pixel) const {
    return ShareOf(PixelRect(), pixel);
}

Image Camera::Render() const {
    return Graphics::Current().Render(View(), PixelsPerUnit(), clearColor, cullingMask);
}
