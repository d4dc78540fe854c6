#pragma once

#include "core/mono_singleton.h"

class Camera;

/// Names the scene's camera and measures its view. Each scene has its own.
class SceneProperty : public MonoSingleton<SceneProperty> {
public:
    /// Asked when the camera is not known, or is gone.
    std::function<Ref<Camera>()> SetMainCam_Func;

    Ref<Camera> MainCam();
    void SetMainCam(Ref<Camera> camera) { _mainCam = camera; }

    /// Half the view, in world units.
    float HalfScreenWidth_World();
    float HalfScreenHeight_World();

private:
    Vec2 HalfView();

    Ref<Camera> _mainCam;
};

/// The object of the scene's camera, for reading and setting where it stands.
Ref<Object> MainCameraObject();
