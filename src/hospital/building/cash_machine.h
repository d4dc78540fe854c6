#pragma once

#include "interaction/tap_target.h"
#include "interaction/toys.h"

/// A play-money note. It tells whoever handed it out when it is used up.
class MoneyItem : public Toys {
public:
    Event<> UsedMoney;

    /// Once held it is drawn whole, wherever it is taken, though it came out of a slot that hid part of it.
    void MouseDown() override;
    void OnDestroy() override;
};

/// The lobby's cash machine: each tap slides out a note, at most 20 at a time; a note used up lets it give another.
class AtmMoney : public MyCollButton {
public:
    static constexpr int kMaxMoney = 20;
    static constexpr float kSlideSeconds = 0.5f;

    Template toCreate_Obj;
    /// Where a note appears, from the machine, and where it slides to, in the machine's space.
    Vec3 startLocalPos, endLocalPos;
    /// The looks when it is empty and when it has notes.
    Ref<Object> none, have;
    int MoneyCount = 0;
    int MaxMoneyCount = kMaxMoney;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    void CreateMoney();
    void MinusMoneyCount();

private:
    void ShowEmpty(bool empty) const;
};
