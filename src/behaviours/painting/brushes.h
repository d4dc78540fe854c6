#pragma once

#include "engine/engine.h"
#include "interaction/tap_target.h"

class Painter;

/// What all brushes share: a size and a colour, a tap that takes the brush up or puts it down, and a lift when chosen.
class PaintBrush {
public:
    /// The nearest one above it when empty.
    Ref<Painter> myPainter;
    float brushSize = 0;
    Color color;
    bool isChoosed = false;

    virtual void OnClick();
    virtual void SetChoose(bool choosed);

protected:
    virtual ~PaintBrush() = default;

    void DescribeBrush(Fields& fields);
    /// Joins the painter, and listens to the button of either kind on `self`'s object.
    void StartBrush(Component& self);

    Vec3 startLocalPos;
    bool isUI = false;
    /// A brush that is no button of either kind, such as one that an item carries, is never lifted.
    bool isButton = false;

private:
    Ref<Object> holder;
};

/// A brush for a `Paint`, on an interface button.
class Brush : public Component, public PaintBrush {
public:
    void Describe(Fields& fields) override { DescribeBrush(fields); }
    void Start() override { StartBrush(*this); }
};

/// A brush for a `Paint_SR`.
class Brush_SR : public Brush {};

/// A pen for a `Paint_LineRenderer`. It alone can be chosen from the start.
class Brush_Line : public Brush {
public:
    void Start() override;
};

/// A pen for a `DR_Paint_LineRenderer`, which is its own button.
class DR_Brush_Line : public MyCollButton, public PaintBrush {
public:
    void Describe(Fields& fields) override;
    void Start() override;
};
