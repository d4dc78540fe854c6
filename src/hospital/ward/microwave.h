#pragma once

#include "behaviours/cabinets.h"
#include "interaction/vessel.h"

/// The inside of the microwave: what is put in shrinks to fit, and what is taken out comes out steaming.
class WeiBoLu : public Vessel {
public:
    static constexpr float kInsideScale = 0.6f;
    static constexpr float kShrinkSeconds = 1;

    /// The steam put on what is taken out.
    Template HotSmoke;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void Steam(Ref<Goods> item);
};

/// The microwave's door: a tap on either look opens or shuts it, and only while it is open can food go in or out.
class SwitchWeiBoLu : public OpenCloseShelf {
public:
    Ref<WeiBoLu> weiBoLu;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void ChangeOpenClose(bool open) override;
};
