/*
 * Moves the camera sideways by one step for each frame of a drag. The step depends on how far the
 * dragged object is into a border zone of the screen, and the result is clamped so that the view
 * stays between the room's two range markers.
 */
#include "interaction/edge_scrolling.h"

#include "core/camera/move_cam.h"
#include "core/camera/scene_property.h"
#include "core/rooms/my_global.h"
#include "engine/graphics/camera.h"
#include "interaction/touch_frame.h"

REGISTER(DragMoveCam, .role = Role::AddedAtRunTime);

namespace {

/// World units a frame at the inner border of a scrolling zone; it grows towards the screen's edge.
constexpr float kSlowestStep = 0.1f;

float StepAt(float screenX) {
    const Ref<TouchFrame> frame = TouchFrame::Instance();
    // With a border at 900 and centerX_S at 500, an item at 950 gives 50 / 500 + 0.1 = 0.2.
    if (screenX > frame->right_Area_S) return (screenX - frame->right_Area_S) / frame->centerX_S + kSlowestStep;
    if (screenX < frame->left_Area_S) return (screenX - frame->left_Area_S) / frame->centerX_S - kSlowestStep;
    return 0;
}

}  // namespace

void DragMoveCam::MouseDrag() const {
    const Ref<MyGlobal> global = MyGlobal::Instance();
    if (!canMove || !global->leftRange || !global->rightDownRange) return;

    const float halfView = SceneProperty::Instance()->HalfScreenWidth_World();
    const float leftmost = global->leftRange->XY().x + halfView;
    const float rightmost = global->rightDownRange->XY().x - halfView;
    const bool isOutOfScene = leftmost > rightmost;
    // Markers at 0 and 10 with a half view of 6 give 6 and 4, which is no range to clamp to.
    if (isOutOfScene) return;

    const Ref<Camera> camera = SceneProperty::Instance()->MainCam();
    const float step = StepAt(camera->WorldToScreen(object->XY()).x);
    const float x = Clamp(camera->object->XY().x + step, leftmost, rightmost);
    camera->object->SetXY({x, MoveCam::Instance()->GetYPosInLine(x)});
}
