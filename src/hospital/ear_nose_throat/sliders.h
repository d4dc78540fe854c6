#pragma once

#include "core/sound/sound.h"
#include "engine/engine.h"
#include "engine/input/pointer_handler.h"

/// The hearing chair's volume knob: it slides up and down its groove, loudest at the top.
class ChangeVolumeCtrl : public Component, public PointerHandler {
public:
    /// With the new volume, from 0 to 1, whenever the knob moves.
    Event<float> ChangeObjVolume;
    /// Its travel in local y, read when it starts: from its groove's bottom up to where it stands at first.
    float minY = -1, maxY = 0;

    void Describe(Fields& fields) override;
    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
};

/// A knob of the eye test that slides up its groove and changes how the screen shows its picture. Pressing one hands
/// the picture to that knob's look, so the picture looks as the knob pressed last says.
class ChartSlider : public Component, public PointerHandler {
public:
    /// The picture on the eye test's screen.
    Ref<SpriteRenderer> Picture;
    /// Its travel in local y: from just below where it stands at first up to the top of the groove.
    float minY = 0, maxY = 0;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

protected:
    /// Gives the picture this knob's look, as it is pressed.
    virtual void TakePicture() = 0;
    /// The knob has come to local height `y`.
    virtual void Slide(float y) = 0;

private:
    SoundHandle sourceItem;
};

/// The blur knob: the higher it stands, the more the picture blurs, and it shows the picture whole, at its own size.
class ChangeMoHuCtrl : public ChartSlider {
public:
    /// How many pixels of blur each step of the knob's ratio gives.
    float blurPerRatio = 1.5f;

    void Describe(Fields& fields) override;

    /// The blur's ratio at a knob height: none at 2.64, a little over 4.4 at the top of the groove.
    static float Ratio(float y) { return y / 0.33f - 8; }

protected:
    void TakePicture() override;
    void Slide(float y) override;

private:
    void Blur(float y) const;
};

/// The size knob: the higher it stands, the larger the picture, sharp and kept inside the screen's round window.
class ChangeScaleCtrl : public ChartSlider {
public:
    /// The picture's scale at a knob height: never below its own size.
    static float Scale(float y) { return std::max(1.f, y - 2); }

protected:
    void TakePicture() override;
    void Slide(float y) override;
};
