#pragma once

#include "engine/engine.h"
#include "engine/math/color.h"
#include "engine/tween/tween.h"
#include "interaction/tap_target.h"

/// A firework launcher: each launch sends a rocket of a random colour up from somewhere in its launch area to burst
/// somewhere in its burst area, in one colour or in many. Several rockets may be in the air at once.
class DM_Firework : public Component {
public:
    /// Optional: a button that fires it.
    Ref<MyCollButton> collBtn;
    /// The lower-left and upper-right corners of the launch area and of the burst area.
    Ref<Object> start_ldPoint, start_ruPoint, ldPoint, ruPoint;
    Template luPSObj, firePSObj;
    /// World units a second.
    float speed = 3;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    void Firework();
    /// A random hue at full saturation and value.
    static Color RandomColor();
    /// Seconds that a rocket takes from `from` to `to` at `speed`.
    float FlightSeconds(Vec2 from, Vec2 to) const;

private:
    void Burst(Ref<Object> rocket, Vec3 at, float rocketHue);
};

/// A tellurion whose star circles while it plays: each tap starts or stops it and sets off a firework.
class DM_Tellurion : public MyCollButton {
public:
    Ref<Object> starTf;
    Ref<DM_Firework> firework;
    bool isPlaying = false;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void PlayAnim(bool isPlay);

private:
    void Clicked();

    Tween starLoop_;
};
