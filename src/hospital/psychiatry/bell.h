#pragma once

#include "interaction/tap_target.h"

class XiuLi;

/// The bell by the test chair: a press calls the first character of the tray who is not a ghost into the chair,
/// unless the chair is worn out.
class XPressEffect : public MyCollButton {
public:
    static constexpr float kSquashSeconds = 0.2f;

    /// The test chair, which carries its drop target.
    Ref<Object> Jsk_Chair;
    /// The chair's wear.
    Ref<XiuLi> XLJskChair;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void Press();
    void CallPatient() const;

    float restScaleY_ = 1;
};
