/*
 * Hands canvases the camera that draws them: SetCamera takes the one SceneProperty names, in
 * Awake, and SheXiangJi takes Camera::Main() in Start.
 */
#include "core/camera/canvas_camera.h"

#include "core/camera/scene_property.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"

REGISTER(SetCamera);
REGISTER(SheXiangJi, .role = Role::AuthoringAid);

void SetCamera::Check(Problems& problems) const {
    problems.RequireComponent<Canvas>();
}

void SetCamera::Awake() {
    Get<Canvas>()->camera = SceneProperty::Instance()->MainCam();
}

void SheXiangJi::Describe(Fields& fields) {
    FIELDS(PhotoCanvas);
}

void SheXiangJi::Start() {
    PhotoCanvas->camera = Camera::Main();
}
