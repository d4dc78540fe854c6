#pragma once

#include "engine/engine.h"

class Texture;

/// A clear layer, as large as its collider, on which spray builds up in soft dabs. A colour without opacity washes off.
class PenQiTool : public Component {
public:
    bool canDraw = false;
    /// The radius of a dab.
    float brushSize = 0.5f;
    Color choosedColor = Color::Clear();
    Ref<SpriteRenderer> frontSpr;
    /// How far the nozzle travels between dabs.
    float drawDis = 0.1f;
    /// The opacity at the middle of a dab.
    float deltaAlpha = 0.1f;

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnDestroy() override;

    // Each takes the nozzle's place in the world.
    void MouseDownFun(Vec2 thePos);
    void MouseDragFun(Vec2 thePos);
    void MouseUpFun();
    /// One dab.
    void CheckPoint(Vec2 thePos);

private:
    std::shared_ptr<Texture> frontTex;
    Vec2 lastPos;
};
