#pragma once

#include <vector>

#include "interaction/tap_target.h"

class Particles;
class SpriteRenderer;

/// The book's projector, once the friends are free: each tap shines the next hint picture on the wall, or puts it out.
class Ho_BookProjection : public MyCollButton {
public:
    /// The hint to show next.
    int nowIndex = 0;
    std::vector<Ref<Object>> hintObjs;
    Ref<SpriteRenderer> lightSR;
    Ref<Particles> part;
    bool isShow = false;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    void MouseClick();

private:
    void Show();
    void Hide();
    /// Fades every picture of the hint; the end of each fade lets the projector take taps again.
    void FadeHint(Ref<Object> hint, float alpha);
};
