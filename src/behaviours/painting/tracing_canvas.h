#pragma once

#include "behaviours/painting/line_canvas.h"
#include "engine/physics/collider.h"

class Demo1;

/// A line canvas that takes ink only on the shape of its collider, and records the strokes for recognition.
class DR_Paint_LineRenderer : public Paint_LineRenderer {
public:
    Ref<Demo1> recognize;
    /// Guides that the first clearing takes away.
    std::vector<Ref<Object>> defObj;

    void Describe(Fields& fields) override;
    void Start() override { thisColl = Get<Collider>(); }
    void CleanAllLine() override;

private:
    void BeginStroke() override;
    void ContinueStroke() override;

    Ref<Collider> thisColl;
};
