/*
 * Keeps a paintable texture for the sprite of frontSpr and stamps soft dabs into it. A press
 * stores the nozzle's place and takes the camera away from the player, drags become dabs through
 * CheckPoint, and the release hands the camera back. The release looks at canDraw again, so
 * canDraw has to stay set from press to release.
 */
#include "behaviours/painting/spray_layer.h"

#include "behaviours/painting/paint_layer.h"
#include "core/camera/move_cam.h"

REGISTER(PenQiTool);

namespace {

/// `spray` over `under`. More of the same colour thickens it; another colour blends in.
Color Sprayed(Color under, Color spray) {
    // Nothing lies beneath, or the spray covers fully, so there is nothing to mix.
    if (under.a <= 0 || spray.a >= 1) return spray;
    if (under.WithAlpha(1) == spray.WithAlpha(1)) return spray.WithAlpha(under.a + spray.a);
    // The usual "over" opacity: 0.5 under a spray of 0.1 gives 0.5 + 0.1 - 0.05 = 0.55.
    return Lerp(under, spray, spray.a).WithAlpha(under.a + spray.a - under.a * spray.a);
}

}  // namespace

void PenQiTool::Describe(Fields& fields) {
    FIELDS(canDraw, brushSize, choosedColor, frontSpr, drawDis, deltaAlpha);
}

void PenQiTool::Awake() {
    frontTex = PaintLayerFor(*this);
    frontSpr->sprite = Sprite(frontTex);
}

void PenQiTool::OnDestroy() {
    if (frontSpr) frontSpr->DestroyComponent();
}

void PenQiTool::MouseDownFun(Vec2 thePos) {
    if (!canDraw) return;
    lastPos = thePos;
    MoveCam::Instance()->SetCanUse(false);
}

void PenQiTool::MouseDragFun(Vec2 thePos) {
    // Measured from the last dab and not from the last call, so slow movement adds up until it
    // reaches drawDis.
    if (!canDraw || Distance(lastPos, thePos) < drawDis) return;
    lastPos = thePos;
    CheckPoint(thePos);
}

void PenQiTool::MouseUpFun() {
    if (canDraw) MoveCam::Instance()->SetCanUse(true);
}

void PenQiTool::CheckPoint(Vec2 thePos) {
    const Vec2 nozzle = frontSpr->object->ToLocal(thePos) * Sprite::kPixelsPerUnit;
    if (!IsOnLayer(*frontTex, nozzle)) return;

    Image& layer = frontTex->Edit();
    // Local places count from the middle of the layer, pixels from its corner: on 200 by 100
    // pixels, (0, 0) becomes (100, 50).
    const Vec2 centre = nozzle + Vec2(layer.width, layer.height) / 2;
    ForEachPixelOfDab(layer, centre, brushSize * Sprite::kPixelsPerUnit, [&](int x, int y, float nearness) {
        Pixel& pixel = layer.At(x, y);
        const Color spray = choosedColor.WithAlpha(deltaAlpha * nearness);
        pixel = choosedColor.a <= 0 ? Pixel() : Pixel::From(Sprayed(pixel.ToColor(), spray));
    });
}
