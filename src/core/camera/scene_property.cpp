/*
 * Keeps hold of the scene's camera, asks SetMainCam_Func when there is none, and measures the view
 * from it.
 */
#include "core/camera/scene_property.h"

#include "engine/graphics/camera.h"

Ref<Camera> SceneProperty::MainCam() {
    if (!_mainCam && SetMainCam_Func) _mainCam = SetMainCam_Func();
    return _mainCam;
}

float SceneProperty::HalfScreenWidth_World() {
    return HalfView().x;
}
float SceneProperty::HalfScreenHeight_World() {
    return HalfView().y;
}

Vec2 SceneProperty::HalfView() {
    // A camera at (3, 0) whose viewport corner lies at (-6, -5) gives (9, 5).
    return MainCam()->object->XY() - MainCam()->ViewportToWorld({0, 0});
}

Ref<Object> MainCameraObject() {
    return SceneProperty::Instance()->MainCam()->object;
}
