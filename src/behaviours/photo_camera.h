#pragma once

#include "engine/graphics/camera.h"
#include "engine/tween/tween.h"
#include "interaction/tap_target.h"

/// Turns what a camera sees into a sprite.
struct TakePhoto {
    /// A camera with a target size.
    Ref<Camera> renderTexture;

    Sprite GetPhoto() const;
};

/// An instant camera: a tap flashes, and a photo of the scene slides out, to be carried about like any toy.
class TakePicture : public MyCollButton {
public:
    /// The camera that takes the picture.
    Ref<Camera> renderTexture;
    /// Has a `Goods`, and a child "Photo" with a sprite renderer.
    Template photo_Obj;
    float endLocalX = 1.68f;
    /// Where the photo appears; the first child when empty.
    Ref<Object> start_Tf;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void TakeAPicture();

private:
    Tween Flash(float alpha, float seconds);
    void Print();

    TakePhoto takePhoto;
    Ref<SpriteRenderer> flashLight_Big, flashLight_Small;
};
