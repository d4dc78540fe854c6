#include "behaviours/pointer_button.h"

#include "core/app/dont_destory.h"
#include "core/camera/scene_property.h"
#include "engine/input/input.h"

REGISTER(MyUIBtn);

void MyUIBtn::Describe(Fields& fields) {
    FIELDS(canClick, ignoreUI, clickPlaySound, canClickDis, OnMouseDown_, OnMouseUp_, OnMouseClick);
}

bool MyUIBtn::IsOverInterface() const {
    return !ignoreUI && DontDestory::IsPointerHitUI(Input::PointerPosition());
}

void MyUIBtn::OnMouseDown() {
    if (!canClick) return;
    if (clickPlaySound) DontDestory::PlayClickSound();
    mouseDownPos = Input::PointerPosition();
    if (!IsOverInterface()) OnMouseDown_();
}

void MyUIBtn::OnMouseUp() {
    if (IsOverInterface()) return;
    OnMouseUp_();
    const Ref<Camera> camera = SceneProperty::Instance()->MainCam();
    const Vec2 lifted = camera->ScreenToWorld(Input::PointerPosition());
    if (!canClick || Distance(camera->ScreenToWorld(mouseDownPos), lifted) >= canClickDis) return;
    clickPos_W = {lifted, object->Position().z};
    OnMouseClick();
}
