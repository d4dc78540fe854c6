#pragma once

#include <string>

#include "behaviours/painting/brushes.h"
#include "behaviours/painting/painter.h"
#include "core/sound/sound_type.h"
#include "interaction/tap_target.h"
#include "interaction/toys.h"

class Paint_LineRenderer;
class Rig;

/// The blackboard's painter: a little marker shows which chalk is in hand.
class Sc_MyPaintLine : public MyPaint_Line {
public:
    Ref<Object> hintBrushTf;
    /// Where the marker sits on the chosen chalk.
    Vec3 hintBrushTfPosL{0.018f, 0.128f, 0};

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
};

/// A chalk on the blackboard's ledge. It stays where it lies and carries the marker while it is in hand.
class Sc_BrushLine : public Brush_Line {
public:
    Ref<Sc_MyPaintLine> scPaint;

    void Start() override;
    void SetChoose(bool choosed) override;
};

/// The sponge: dragged over the board it wipes with the board's own colour, and let go it slides home. Afterwards no
/// chalk is in hand.
class Sc_Eraser : public Toys {
public:
    Ref<Brush_Line> brush;

    void Start() override;
    void OnTouchDrag() override;
    void ToHitAllVessel() override;

private:
    void TakeUp();
    void PutDown();
    Ref<Paint_LineRenderer> Board() const;
};

/// A chalk drawing beside the board that comes alive once at a tap.
class Sc_PaintAnim : public MyCollButton {
public:
    std::string animName;
    SoundType soundType = kNoSound;
    Ref<Rig> UAC;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void Play();
    void Ended(const std::string& clip);
};
