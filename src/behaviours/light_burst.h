#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"

namespace VexaEffect {

/// The wheel of light, its child "guang", that opens behind something just collected.
class ShowSpecial : public Component {
public:
    /// Grows in front of the light.
    Ref<Object> showObj;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void OnEnable() override;
    void OnDisable() override;
    void Init();

private:
    void Fold();

    Ref<Object> guang_Tf;
    Tween scaleTween, rotateTween;
};

}  // namespace VexaEffect
