#pragma once

#include "engine/engine.h"
#include "engine/graphics/texture.h"

/// A line drawing to colour in. Dabs build up a mask, and all that is masked shows the colour of the latest dab.
class CustomPaintSpriterender : public Component {
public:
    /// Starts out coloured all over.
    bool InitColorFlag = false;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override { problems.RequireComponent<SpriteRenderer>(); }
    void Start() override;

    void SetTargetMaterialColor(Color color) { TargetMaterialColor = color; }
    /// A dab at the pointer, if it has moved.
    void OnMouseDragCall();
    /// False when the pixel of the screen is not over the picture.
    bool ExecuteHandleAtPos(Vec2 screenPos);
    void InitColor();

    /// How many pixels are not clear in both images.
    static int GetTotalNotNullPixel(const Image& target, const Image& source);
    float PaintedShare() const { return float(GetTotalNotNullPixel(maskTex, originTex)) / totalPixels; }

private:
    void ShowColor(Color color);
    void Refresh(int x, int y);

    Image originTex, maskTex;
    std::shared_ptr<Texture> resTex;
    /// Where the picture was in the world at the start.
    Rect corners;
    Color TargetMaterialColor, shownColor;
    Vec2 prePos;
    int totalPixels = 0;
};
