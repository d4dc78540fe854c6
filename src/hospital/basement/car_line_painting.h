#pragma once

#include "behaviours/painting/tracing_canvas.h"
#include "core/mono_singleton.h"

class Car_Brush_Line;
class Car_MyPaint_Line;

/// The ambulance's line painters, all in one place.
class Car_MyPainters : public MonoSingleton<Car_MyPainters> {
public:
    std::vector<Ref<Car_MyPaint_Line>> myPainters;

    void Describe(Fields& fields) override;
};

/// A line canvas for the ambulance that has no collider of its own: whoever drags a brush over it hands it the
/// finger's screen position, and the strokes go to its recorder.
class Car_Paint_LineRenderer : public DR_Paint_LineRenderer {
public:
    void OnDisable() override;

    /// Draws on to the point of the canvas under a screen position, starting a line (and a recorded stroke) when
    /// none is under way.
    void OnBrushDrag(Vec2 touchBrushPos);
    /// The stroke under way ends.
    void OnBrushExit();
    /// The point of the room under a screen position.
    static Vec2 GetBrushPos(Vec2 p) { return RoomPointAt(p); }

private:
    SoundHandle drawing_;
};

/// The station of a `Car_Paint_LineRenderer`; its colour buttons lend it only their colour.
class Car_MyPaint_Line : public Component {
public:
    std::vector<Ref<Car_Brush_Line>> brushes;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;

    Ref<Car_Paint_LineRenderer> Paint();
    /// Puts all colour buttons down, and with `canPaint` takes this one up and paints in its colour.
    void ChooseBrush(Ref<Car_Brush_Line> brush, bool canPaint);

private:
    Ref<Car_Paint_LineRenderer> paint_;
};
