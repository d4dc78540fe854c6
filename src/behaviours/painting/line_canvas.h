#pragma once

#include "behaviours/painting/paint_canvas.h"

class LineRenderer;

/// A canvas on which each stroke is a line of its own, above the earlier ones. Its brush size is the line's width.
class Paint_LineRenderer : public PaintCanvas {
public:
    void Describe(Fields& fields) override;
    virtual void CleanAllLine();

protected:
    void BeginStroke() override { CreateANewLine(GetMousePos()); }
    void ContinueStroke() override;

    /// Starts a line at a point of the room.
    void CreateANewLine(Vec2 at);
    /// Draws the line on to a point of the room, if that lies further than `step` from its end.
    bool Extend(Vec2 to, float step);
    static Vec2 GetMousePos();

    Ref<LineRenderer> ren;

private:
    std::vector<Ref<Object>> LineObjs;
    Vec2 lastPos;
    int sortingOrder = 0;
};
