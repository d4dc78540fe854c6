/*
 * Draws a stroke as a line object that grows with the pointer. Pressing creates the line with the
 * current colour and width, and dragging adds points through Extend. The rising order puts each
 * new line above those before.
 */
#include "behaviours/painting/line_canvas.h"

#include "engine/graphics/line_renderer.h"
#include "engine/input/input.h"

REGISTER(Paint_LineRenderer);

namespace {

constexpr float kShortestStep = 0.1f;

}  // namespace

void Paint_LineRenderer::Describe(Fields& fields) {
    PaintCanvas::Describe(fields);
    OPERATION(CleanAllLine);
}

Vec2 Paint_LineRenderer::GetMousePos() {
    return RoomPointAt(Input::PointerPosition());
}

void Paint_LineRenderer::CreateANewLine(Vec2 at) {
    LineObjs.push_back(Object::Create("Line", object));
    ren = LineObjs.back()->Add<LineRenderer>();
    ren->order = ++sortingOrder;
    ren->color = choosedColor;
    ren->width = brushSize;
    lastPos = at;
    ren->AddWorldPoint(lastPos);
}

void Paint_LineRenderer::ContinueStroke() {
    Extend(GetMousePos(), kShortestStep);
}

bool Paint_LineRenderer::Extend(Vec2 to, float step) {
    // `lastPos` moves only when a point is added, so small movements add up until they exceed the
    // step.
    if (!ren || Distance(lastPos, to) <= step) return false;
    lastPos = to;
    ren->AddWorldPoint(lastPos);
    return true;
}

void Paint_LineRenderer::CleanAllLine() {
    // The list is emptied before the first line is destroyed.
    for (const Ref<Object>& line : std::exchange(LineObjs, {})) line->Destroy();
}
