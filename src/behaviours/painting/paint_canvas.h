#pragma once

#include "core/sound/sound.h"
#include "engine/engine.h"
#include "engine/input/pointer_handler.h"

/// Base of the surfaces that a finger draws on. The room does not scroll during a stroke.
class PaintCanvas : public Component, public PointerHandler {
public:
    bool canDraw = true;
    float brushSize = 0.1f;
    Color choosedColor;
    /// One of them is picked for each stroke.
    std::vector<SoundType> sounds;

    void Describe(Fields& fields) override;
    void OnDisable() override { OnMouseUp(); }

    void OnMouseDown() final;
    void OnMouseDrag() final;
    void OnMouseUp() final;

protected:
    virtual void BeginStroke() = 0;
    virtual void ContinueStroke() = 0;
    /// What is heard for as long as the coming stroke lasts.
    virtual SoundType StrokeSound() const;

private:
    bool pressed = false;
    SoundHandle sourceItem;
};

/// The point of the room under a pixel of the screen.
Vec2 RoomPointAt(Vec2 screenPosition);
