/*
 * Colours a picture by combining three images of one size: the untouched drawing, a mask whose
 * alpha says how strongly each pixel is coloured, and the result on show. A drag leads to
 * ExecuteHandleAtPos, which raises the mask around the pointer and recomputes the pixels it
 * changed. A new colour goes through ShowColor, which recomputes whatever is masked already. Start
 * must run first, since it makes the images and notes the bounds.
 */
#include "behaviours/painting/colouring_picture.h"

#include "behaviours/painting/paint_canvas.h"
#include "behaviours/painting/paint_layer.h"
#include "engine/input/input.h"

REGISTER(CustomPaintSpriterender);

namespace {

/// The radius of a dab, in units.
constexpr float BRUSH_SCALE = 0.5f;
/// The share of that radius that is painted in full; the rest fades out.
constexpr float BRUSH_STERNGTH = 0.7f;
/// In screen pixels.
constexpr float MOVE_THRESHOLD = 0.2f;
constexpr Color kStartColor{0.855f, 0.263f, 0.176f};

}  // namespace

void CustomPaintSpriterender::Describe(Fields& fields) {
    FIELDS(InitColorFlag);
}

void CustomPaintSpriterender::Start() {
    const Ref<SpriteRenderer> target = Get<SpriteRenderer>();
    corners = target->Bounds();
    originTex = target->sprite.GetTexture()->Pixels();
    maskTex = Image(originTex.width, originTex.height);
    resTex = std::make_shared<Texture>(originTex);
    target->sprite = target->sprite.WithTexture(resTex);
    // Passing the drawing twice counts its own pixels that are not clear, the whole that
    // PaintedShare divides by.
    totalPixels = GetTotalNotNullPixel(originTex, originTex);
    if (InitColorFlag) InitColor();
}

void CustomPaintSpriterender::InitColor() {
    // The mask comes first, because ShowColor skips pixels whose mask is 0.
    std::ranges::fill(maskTex.pixels, Pixel{.a = 255});
    ShowColor(kStartColor);
    LogDebug("---process->{}", GetTotalNotNullPixel(maskTex, originTex));
}

void CustomPaintSpriterender::OnMouseDragCall() {
    const Vec2 curPos = Input::PointerPosition();
    // The old position stays until a dab succeeds, so slow movements add up to the threshold.
    if (Distance(prePos, curPos) >= MOVE_THRESHOLD && ExecuteHandleAtPos(curPos)) prePos = curPos;
}

bool CustomPaintSpriterender::ExecuteHandleAtPos(Vec2 screenPos) {
    const Vec2 point = RoomPointAt(screenPos);
    if (!corners.Contains(point)) {
        LogDebug("----当前sprite矩形不包含触摸点->({}, {}) to ({}, {});--->({}, {})", corners.min.x, corners.min.y,
                 corners.max.x, corners.max.y, screenPos.x, screenPos.y);
        return false;
    }
    if (shownColor != TargetMaterialColor) ShowColor(TargetMaterialColor);
    // A point a quarter of the way across a mask 200 pixels wide lands at x = 50.
    const Vec2 centre = (point - corners.min) / corners.Size() * Vec2(maskTex.width, maskTex.height);
    ForEachPixelOfDab(maskTex, centre, BRUSH_SCALE * Sprite::kPixelsPerUnit, [this](int x, int y, float nearness) {
        // Nearness 0.3 or more gives full cover; 0.15 gives half, which is 127.
        const auto cover = uint8_t(255 * Clamp01(nearness / (1 - BRUSH_STERNGTH)));
        // Cover never falls, so the faint rim of a later dab cannot weaken what is painted.
        if (cover <= maskTex.At(x, y).a) return;
        maskTex.At(x, y).a = cover;
        Refresh(x, y);
    });
    return true;
}

void CustomPaintSpriterender::ShowColor(Color color) {
    shownColor = color;
    for (int y = 0; y < maskTex.height; ++y) {
        for (int x = 0; x < maskTex.width; ++x) {
            if (maskTex.At(x, y).a > 0) Refresh(x, y);
        }
    }
}

// The colour multiplies the drawing, so that its lines stay.
void CustomPaintSpriterender::Refresh(int x, int y) {
    // Mask 0 gives white, which leaves the drawing as it was. Both ends have alpha 1, so the
    // drawing keeps its own transparency.
    const Color tint = Lerp(Color::White(), shownColor.WithAlpha(1), maskTex.At(x, y).ToColor().a);
    resTex->Edit().At(x, y) = Pixel::From(originTex.At(x, y).ToColor() * tint);
}

int CustomPaintSpriterender::GetTotalNotNullPixel(const Image& target, const Image& source) {
    int count = 0;
    for (size_t index = 0; index < source.pixels.size(); ++index) {
        // Pixels are paired by index, so `target` needs at least as many as `source`.
        count += target.pixels[index].a > 0 && source.pixels[index].a > 0;
    }
    return count;
}
