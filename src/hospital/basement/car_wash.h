#pragma once

#include "core/sound/sound.h"
#include "interaction/toys.h"
#include "interaction/vessels/seats.h"

/// The ambulance's driver's seat: a belt shows across whoever sits in it.
class JiaShiChair : public Chair {
public:
    Ref<Object> Safe;

    void Describe(Fields& fields) override;
    void Start() override;
};

/// The ambulance's key, which jingles wherever it is dropped.
class YaoShiGua : public Toys {
public:
    using Goods::HitVessel;
    void HitVessel() override;
};

/// A sponge that foams while it is held and rubs the dirt ("WuZi") off the car. Its rubbing wears down once for all
/// the dirt it touches, and the car sparkles when it is clean.
class HaiMian : public Toys {
public:
    static constexpr float kRubPerFrame = 0.005f, kRayLength = 0.1f;

    Ref<Object> bubble;
    /// How opaque the dirt it rubs becomes.
    float TotalFade = 1;
    bool isCreate = false;

    void Describe(Fields& fields) override;
    void Awake() override;
    void MouseDown() override;
    void MouseUp() override;
    void DragMove() override;

private:
    SoundHandle sourceItem;
};
