#pragma once

#include "engine/engine.h"

class PaintBrush;
class PaintCanvas;

/// Base of a painting station: hands the one chosen brush's size and colour to the canvas on or below it.
class Painter : public Component {
public:
    /// Each brush adds itself as it starts.
    std::vector<Ref<PaintBrush>> brushes;

    void Check(Problems& problems) const override;
    Ref<PaintCanvas> Paint();
    /// Puts all brushes down, and with `canPaint` takes this one up.
    void ChooseBrush(Ref<PaintBrush> choosedBrush, bool canPaint);

private:
    Ref<PaintCanvas> _paint;
};

/// The station of a `Paint`.
class MyPainter : public Painter {};
/// The station of a `Paint_SR`.
class MyPainter_SR : public Painter {};
/// The station of a `Paint_LineRenderer`.
class MyPaint_Line : public Painter {};
/// The station of a `DR_Paint_LineRenderer`.
class DR_MyPaint_Line : public Painter {};
