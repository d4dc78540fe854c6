#pragma once

#include "engine/scene/component.h"

class Canvas;

/// Has the canvas on its object drawn by the room's camera.
class SetCamera : public Component {
public:
    void Check(Problems& problems) const override;
    void Awake() override;
};

/// The same for the canvas of a photo camera.
class SheXiangJi : public Component {
public:
    Ref<Canvas> PhotoCanvas;

    void Describe(Fields& fields) override;
    void Start() override;
};
