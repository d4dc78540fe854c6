#pragma once

#include "behaviours/cabinets.h"
#include "engine/content/template.h"

class RmbVessel;

/// A toy washing machine. Clothes go into its drum while the door is open; a coin in its slot and the door shut, in
/// either order, run one wash of five turns, with the door locked and foam behind the glass. Then the clothes are
/// clean, and the first opening lets bubbles out. A coin paid during a wash waits for the next shutting of the door.
class XiYiJiCtrl : public OpenCloseShelf_Coll {
public:
    static constexpr int kTurns = 5;
    static constexpr float kTurnSeconds = 1, kBubblesRise = 0.5f;

    /// The foam shown while it washes, and the bubbles let out by the first opening after a wash.
    Ref<Object> Bubble;
    Template MyBubble;
    /// The drum, which takes the clothes and turns.
    Ref<Object> YiFuVessel;
    Ref<RmbVessel> rmbVessel;
    /// A wash has been paid for and not yet run.
    bool isCanUse = false;
    /// The door answers taps: false while it washes.
    bool canClick = true;
    /// A wash has ended and the door has not been opened since.
    bool GangXiWan = false;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void ChangeOpenClose(bool open, bool isInit) override;

    /// The coin slot's payment.
    void CanUse(bool canUse);
    void RotateFunc();
    bool IsWashing() const { return !canClick; }

private:
    bool CanToggle() const override { return canClick; }
    void Rinsed();
};
