#pragma once

#include <span>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

struct Image;

/// An orthographic view of the world, centred on its object. It neither turns nor clips by z.
class Camera : public Component {
public:
    /// Half the height of the view, in units.
    float orthographicSize = 5.4f;
    /// Cameras draw from the lowest depth up.
    float depth = 0;
    /// The part of the screen that it draws on, in shares of the screen.
    Rect viewport{{0, 0}, {1, 1}};
    /// One bit for each object layer that it shows.
    int cullingMask = -1;
    /// Fills the viewport first. A transparent one leaves what lower cameras drew.
    Color clearColor = Color::Black();
    /// In pixels. A camera that has a target size stays off the screen, and draws only when asked to `Render`.
    Vec2 targetSize;

    /// The running camera tagged "MainCamera", or else the lowest one that shows something on the screen.
    static Ref<Camera> Main();
    /// The running cameras that draw on the screen, from the lowest depth up.
    static std::span<const Ref<Camera>> OnScreen();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// The viewport in screen pixels, or the whole target.
    Rect PixelRect() const;
    /// Width over height.
    float Aspect() const;
    /// The part of the world that it shows.
    Rect View() const;
    float PixelsPerUnit() const { return PixelRect().Height() / (2 * orthographicSize); }

    Vec2 ViewportToWorld(Vec2 share) const { return View().At(share); }
    Vec2 WorldToViewport(Vec2 world) const;
    Vec2 ScreenToViewport(Vec2 pixel) const;
    Vec2 ScreenToWorld(Vec2 pixel) const { return ViewportToWorld(ScreenToViewport(pixel)); }
    Vec2 WorldToScreen(Vec2 world) const { return PixelRect().At(WorldToViewport(world)); }

    /// What it sees now, without overlays, at the size of its `PixelRect`.
    Image Render() const;
};
