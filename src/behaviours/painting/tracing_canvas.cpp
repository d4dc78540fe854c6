/*
 * Draws lines that stop at the edge of the collider, and passes the pointer's path to the recorder
 * as it goes. Both have to be cleared together, or old points would count towards the next score.
 */
#include "behaviours/painting/tracing_canvas.h"

#include "behaviours/painting/stroke_recorder.h"
#include "engine/input/input.h"

REGISTER(DR_Paint_LineRenderer);

namespace {

constexpr float kShortestStep = 0.01f;

}  // namespace

void DR_Paint_LineRenderer::Describe(Fields& fields) {
    Paint_LineRenderer::Describe(fields);
    FIELDS(recognize, defObj);
}

void DR_Paint_LineRenderer::BeginStroke() {
    CreateANewLine(GetMousePos());
    recognize->AddStrokeId();
}

void DR_Paint_LineRenderer::ContinueStroke() {
    if (!thisColl->Contains(GetMousePos())) {
        // Dropping the line makes the next drag inside start a new one, yet the recorder's stroke
        // number stays the same.
        ren = nullptr;
    } else if (!ren) {
        CreateANewLine(GetMousePos());
    } else if (Extend(GetMousePos(), kShortestStep)) {
        // Recorded just when the line really grew, so a resting finger adds no points.
        recognize->AddPoint(Input::PointerPosition());
    }
}

void DR_Paint_LineRenderer::CleanAllLine() {
    Paint_LineRenderer::CleanAllLine();
    for (const Ref<Object>& child : Children()) child->Destroy();
    // The exchange empties the list, so later clearings leave the guides alone.
    for (const Ref<Object>& guide : std::exchange(defObj, {})) SetActive(guide, false);
    recognize->ClearClick();
}
