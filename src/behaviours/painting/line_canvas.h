#pragma once

#include "behaviours/painting/paint_canvas.h"

class LineRenderer;

/// A canvas on which each stroke is a line of its own, above the earlier ones. Its brush size is the line's width.
class Paint_LineRenderer : public PaintCanvas {
public:
    void Describe(Fields& fields) override;
    virtual void CleanAllLine();

protected:
    void BeginStroke() override { CreateANewLine(); }
    void ContinueStroke() override;

    /// Starts a line at the pointer.
    void CreateANewLine();
    /// Draws the line on to the pointer, if that has moved further than `step`.
    bool Extend(float step);
    static Vec2 GetMousePos();

    Ref<LineRenderer> ren;

private:
    std::vector<Ref<Object>> LineObjs;
    Vec2 lastPos;
    int sortingOrder = 0;
};
