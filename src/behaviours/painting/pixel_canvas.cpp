/*
 * Paints strokes into a texture that a sprite or interface image shows. The derived canvases call
 * Mount in Awake, which sets the texture, surface and scale that the strokes rely on. Each pointer
 * event then converts two screen positions to texture pixels and fills the way between them with
 * discs, gathered in one DiscStroke.
 */
#include "behaviours/painting/pixel_canvas.h"

#include "behaviours/painting/disc_stroke.h"
#include "behaviours/painting/paint_layer.h"
#include "core/sound/sounds/props.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

REGISTER(PixelCanvas, .role = Role::Base);
REGISTER(Paint);
REGISTER(Paint_SR);

namespace {

constexpr Color kEraser{1, 1, 1, 0};

}  // namespace

void PixelCanvas::Describe(Fields& fields) {
    PaintCanvas::Describe(fields);
    FIELDS(_brushLerpSize);
}

Sprite PixelCanvas::Mount(std::shared_ptr<Texture> texture, Ref<Object> surface, float pixelsPerUnit) {
    MyTex = std::move(texture);
    shownOn = surface;
    texturePixelsPerUnit = pixelsPerUnit;
    return Sprite(MyTex);
}

SoundType PixelCanvas::StrokeSound() const {
    return choosedColor == kEraser ? Sound::eraser : PaintCanvas::StrokeSound();
}

void PixelCanvas::BeginStroke() {
    lastPos = Input::PointerPosition();
    // Start and end are the same here, so a mere tap leaves a single disc.
    ContinueStroke();
}

void PixelCanvas::ContinueStroke() {
    const Vec2 pointer = Input::PointerPosition();
    const Vec2 from = CheckPoint(lastPos), to = CheckPoint(pointer);
    const float travel = Distance(lastPos, pointer);
    lastPos = pointer;

    DiscStroke stroke(MyTex->Edit(), Pixel::From(choosedColor));
    const auto addDisc = [&](Vec2 centre) {
        // A disc whose centre is off the layer is left out whole, even if its rim would reach in.
        if (IsOnLayer(*MyTex, centre)) stroke.AddDisc(centre, brushSize * texturePixelsPerUnit);
    };
    // Travel of 10 screen pixels at a spacing of 0.5 gives 20 discs. A spacing of 0 or less gives
    // none, leaving just the one at the pointer.
    const int gapDiscs = _brushLerpSize > 0 ? int(travel / _brushLerpSize) : 0;
    for (int disc = 1; disc <= gapDiscs; ++disc) addDisc(Lerp(from, to, disc * _brushLerpSize / travel));
    addDisc(to);
    stroke.Finish();
}

Vec2 PixelCanvas::CheckPoint(Vec2 screenPosition) const {
    return shownOn->ToLocal(RoomPointAt(screenPosition)) * texturePixelsPerUnit;
}

void Paint::Describe(Fields& fields) {
    PixelCanvas::Describe(fields);
    FIELDS(uiTex);
}

void Paint::Awake() {
    const Vec2 size = Get<RectTransform>()->SizeDelta();
    // One unit of the interface image is one pixel, hence the scale of 1.
    uiTex->sprite = Mount(std::make_shared<Texture>(int(size.x), int(size.y)), uiTex->object, 1);
}

Paint_SR::Paint_SR() {
    canDraw = false;
    brushSize = 0.01f;
}

void Paint_SR::Describe(Fields& fields) {
    PixelCanvas::Describe(fields);
    FIELDS(SR);
}

void Paint_SR::Awake() {
    SR->sprite = Mount(PaintLayerFor(*this), SR->object, Sprite::kPixelsPerUnit);
}

void Paint_SR::OnDestroy() {
    if (SR) SR->DestroyComponent();
}
