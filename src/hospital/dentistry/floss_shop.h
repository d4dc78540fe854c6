#pragma once

#include "interaction/toys.h"
#include "interaction/vessel.h"

/// A floss toy on the shop's shelf. It can be taken only once the shop is paid.
class Yc_YaXianToys : public Toys {
public:
    /// Raised when the toy is taken from its shelf, and not when a bought toy is touched again.
    Event<> YaXianTouchDown;

    void Start() override;
    void MouseDown() override;
};

/// The floss shop's till: a note dropped in opens the shelf, and taking one toy closes it again.
class Yc_ShouBan : public Vessel {
public:
    /// The bubble that asks for money.
    Ref<Object> MoneyPao;
    /// The shop's looks; only the closed one is switched.
    Ref<Object> opened_Obj, closed_Obj;
    /// The shelf, whose children are the toys.
    Ref<Object> stuffPar;

    void Describe(Fields& fields) override;
    void Reset() override;
    void Check(Problems& problems) const override;
    void Start() override;
    void HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) override;
    void InHitSth_Drag() override {}
    void RemoveHitSth_Drag() override {}

    void TakeAway();
    void ChangeOpenClose(bool isOpened);

private:
    bool isOpened_ = false;
};
