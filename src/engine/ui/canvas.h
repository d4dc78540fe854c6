#pragma once

#include "engine/ui/rect_transform.h"

class Camera;

/// Overlay: over all cameras, covering the screen. Camera: among what a camera shows, covering its view.
/// World: wherever its object is put, as large as its `size` says.
NAMED_ENUM(CanvasMode, Overlay, Camera, World);

/// The root of a piece of interface. Inside it a unit is a pixel of a screen 1080 high, and the origin is the middle;
/// it is 1440 wide at 4:3, 1920 at 16:9 and 2400 at 20:9. It draws as one sorting group.
class Canvas : public RectTransform {
public:
    static constexpr float kHeight = 1080;

    CanvasMode mode = CanvasMode::Overlay;
    /// For the mode Camera; the main one when empty.
    Ref<Camera> camera;
    /// For an overlay: covers only the main camera's part of the screen, and so keeps clear of a banner.
    bool withinView = false;
    int sortingLayer = 0;
    int order = 0;

    /// Those that are running.
    static const std::vector<Ref<Canvas>>& All();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void LateUpdate() override { Fit(); }
    void OnDisable() override;

    /// Between screen pixels and the world positions of the objects in this canvas.
    Vec2 FromScreen(Vec2 pixel) const;
    Vec2 ToScreen(Vec2 position) const;

private:
    Ref<Camera> Viewer() const;
    void Fit();
};
