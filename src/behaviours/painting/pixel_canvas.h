#pragma once

#include "behaviours/painting/paint_canvas.h"

class Texture;
class UiImage;

/// Base of the canvases that keep their picture as pixels. A stroke is a trail of discs; clear white erases.
class PixelCanvas : public PaintCanvas {
public:
    /// Between the discs of a trail, in screen pixels.
    float _brushLerpSize = 0.5f;

    void Describe(Fields& fields) override;
    const Texture& Picture() const { return *MyTex; }

protected:
    /// `surface` is the object that shows the texture; each of its units covers `pixelsPerUnit` of the texture.
    Sprite Mount(std::shared_ptr<Texture> texture, Ref<Object> surface, float pixelsPerUnit);

private:
    void BeginStroke() override;
    void ContinueStroke() override;
    SoundType StrokeSound() const override;
    /// Where a pixel of the screen falls, in pixels from the middle of the texture.
    Vec2 CheckPoint(Vec2 screenPosition) const;

    std::shared_ptr<Texture> MyTex;
    Ref<Object> shownOn;
    float texturePixelsPerUnit = 1;
    Vec2 lastPos;
};

/// A pixel canvas on an interface image. Its brush size is a radius in pixels.
class Paint : public PixelCanvas {
public:
    Ref<UiImage> uiTex;

    Paint() { brushSize = 50; }
    void Describe(Fields& fields) override;
    void Awake() override;
};

/// A pixel canvas on a sprite, as large as its collider. Its brush size is a radius in units.
class Paint_SR : public PixelCanvas {
public:
    Ref<SpriteRenderer> SR;

    Paint_SR();
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnDestroy() override;
};
