#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween_slot.h"
#include "interaction/tap_target.h"
#include "interaction/toys.h"
#include "interaction/vessel.h"

class Rig;

/// Shows one picture of a rig's "daizi" slot.
class Ho_ChangeDBDisplay : public Component {
public:
    int displayIndex = 0;

    void Describe(Fields& fields) override { FIELDS(displayIndex); }
    void Check(Problems& problems) const override;
    void Start() override;
};

/// A rig that plays its animation on a tap, then bursts out sparkles in two random colours.
class Ho_ClickAnimEffect : public MyCollButton {
public:
    static constexpr float kFadeIn = 0.2f, kBurstAfter = 0.4f;
    /// The two colours of a burst lie at least this far apart in hue, unless so many draws all fall closer.
    static constexpr float kLeastHueApart = 0.2f;
    static constexpr int kMostHueDraws = 21;
    static constexpr float kSaturation = 0.75f, kValue = 1;

    int displayIndex = 0;
    std::string animName = "dianji";
    /// The sparkles, which come out at the descendant "effectPoint".
    Template effect;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    /// Two hues for a burst, drawn from `draw` (uniform in 0..1).
    template <class Draw>
    static std::pair<float, float> BurstHues(Draw draw);

private:
    void Tapped();
    void Burst();

    Ref<Rig> rig_;
    Ref<Object> effectPoint_;
    std::string idle_;
};

/// A rig that plays its animation again after a pause of random length.
class Ho_DelayDBAnim : public Component {
public:
    std::string animName;
    /// The shortest and the longest pause, in seconds.
    Vec2 disTime{3, 5};

    void Describe(Fields& fields) override { FIELDS(animName, disTime); }
    void Check(Problems& problems) const override;
    void Start() override;

private:
    Ref<Rig> rig_;
};

/// A floating step that bobs in the air, and dips a little under whatever lands on it.
class Ho_FloatStair : public Vessel {
public:
    static constexpr Vec3 kBob{0, 0.7f, 0}, kDip{0, -0.2f, 0};
    static constexpr float kBobSeconds = 2, kDipSeconds = 0.2f;
    /// An item let go higher than this above its landing point falls onto the step; a lower one hops up first.
    static constexpr float kFallsFrom = 0.5f;

    void Start() override;
    using Vessel::InVessel;
    void HowDoInVessel(Ref<Goods> item, Vec3 dropPos) override;

    /// How long an item let go this far above and beside its landing point takes to fall onto the step.
    static float FallSeconds(float above, float beside);

private:
    void Dip(Ref<Goods> item);
};

/// A little sprite toy that squeaks when it is touched.
class Ho_MiniSprite : public Toys {
public:
    static constexpr int kSqueaks = 4;

    void Start() override;
};

/// A flip-book: a picture that shows each of its pictures in turn.
class Ho_SwitchSRTime : public Component {
public:
    Ref<SpriteRenderer> SR;
    float delayTime = 0.5f;
    std::vector<Sprite> sprs;
    int nowIndex = 0;

    void Describe(Fields& fields) override { FIELDS(SR, delayTime, sprs, nowIndex); }
    void Check(Problems& problems) const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine SwitchSprite();
};

template <class Draw>
std::pair<float, float> Ho_ClickAnimEffect::BurstHues(Draw draw) {
    const float a = draw();
    float b = draw();
    for (int draws = 2; draws < kMostHueDraws && std::abs(b - a) < kLeastHueApart; ++draws) b = draw();
    return {a, b};
}
