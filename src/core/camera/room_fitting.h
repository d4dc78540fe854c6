#pragma once

#include "core/enums.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"

/// On a room's root: widens a room that is narrower than the view, and sets how far its camera can be pulled.
class FitLeftRightPoint : public Component {
public:
    float camSmothDis = 1;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool isInit = false;
};

/// A layer that slides against the camera, for depth.
class MoveBg : public Component {
public:
    float moveSpeed = 0.2f;
    bool justX = true;

    void Describe(Fields& fields) override;
    void Start() override;
    void LateUpdate() override;

private:
    void Anchor(SceneNameType shown);

    SceneNameType nameType = kNoRoom;
    Vec2 camStartPos_World, startPos_World;
    bool isInit = false;
};
