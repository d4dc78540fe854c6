/*
 * Lists the enabled canvases of a run and fits each to the screen or to a camera's view, on
 * enabling and in its late update. Fit copies the sorting settings to the group and, except in
 * World mode, sets scale, position and size. FromScreen and ToScreen go by the same viewer as Fit,
 * and without one world positions are pixels.
 */
#include "engine/ui/canvas.h"

#include "engine/base/per_run.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sorting_group.h"

// Late, so that it follows a camera that others move in their own late update.
REGISTER(Canvas, .order = 1000);

namespace {

struct RunningCanvases : std::vector<Ref<Canvas>> {};

}  // namespace

const std::vector<Ref<Canvas>>& Canvas::All() {
    return PerRun<RunningCanvases>();
}

void Canvas::Describe(Fields& fields) {
    RectTransform::Describe(fields);
    FIELDS(mode, camera, withinView, sortingLayer, order);
}

void Canvas::OnEnable() {
    PerRun<RunningCanvases>().push_back(this);
    Fit();
}

void Canvas::OnDisable() {
    std::erase(PerRun<RunningCanvases>(), this);
}

Ref<Camera> Canvas::Viewer() const {
    if (mode == CanvasMode::Overlay) return {};
    return camera ? camera : Camera::Main();
}

Vec2 Canvas::FromScreen(Vec2 pixel) const {
    return Viewer() ? Viewer()->ScreenToWorld(pixel) : pixel;
}
Vec2 Canvas::ToScreen(Vec2 position) const {
    return Viewer() ? Viewer()->WorldToScreen(position) : position;
}

void Canvas::Fit() {
    const Ref<SortingGroup> group = object->GetOrAdd<SortingGroup>();
    group->overlay = mode == CanvasMode::Overlay;
    group->sortingLayer = sortingLayer;
    group->order = order;
    if (mode == CanvasMode::World) return;

    const Ref<Camera> viewer = Viewer();
    if (mode == CanvasMode::Camera && !viewer) return;
    // For an overlay the camera lends only its pixel rectangle; `viewer` stays empty, so the
    // height below is still in pixels.
    const Ref<Camera> frame = withinView && !viewer ? Camera::Main() : viewer;
    const Rect pixels = frame ? frame->PixelRect() : Rect{{}, Screen::Size()};
    const float height = viewer ? 2 * viewer->orthographicSize : pixels.Height();
    // An overlay 720 pixels high gets the scale 720 / 1080; a camera of orthographic size 5 gives
    // 10 / 1080.
    object->SetWorldScale(Vec3::All(height / kHeight));
    object->SetXY(viewer ? viewer->object->XY() : pixels.Center());
    // 1280 by 720 pixels become 1920 by 1080 units.
    SetSizeDelta({kHeight * pixels.Width() / pixels.Height(), kHeight});
}
