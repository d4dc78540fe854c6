#pragma once

#include "behaviours/coin_slot.h"
#include "core/sound/sound.h"
#include "engine/particles/particles.h"
#include "interaction/tap_target.h"
#include "interaction/vessels/water.h"

class CoffeeCupVessel;
class Cup;

/// Base of the taps whose stream, the area of the child "WaterColl", fills the cups that stay under it. Only one
/// named "Pool" answers a finger.
class RunningTap : public MyCollButton {
public:
    /// What collects under the tap, shown by its y scale.
    Ref<Object> Water;
    float initScaleY = 0.9f;
    Ref<Particles> WaterPar;
    /// The liquid that cups get.
    std::string waterName = "water";
    FoodEnum foodEnum = FoodEnum::water;
    SoundType dragSoundType = kNoSound;
    bool waterOpen = false;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void OnEnable() override;

    virtual void SwitchWater() = 0;
    /// Only the stream, without a sound.
    void OpenWater();
    virtual void CloseWater();
    bool IfWaterOpen() const { return waterOpen; }

protected:
    /// For an empty cup that has stayed under the stream.
    virtual void Fill(Ref<Cup> cup) = 0;

    SoundHandle sourceItem;

private:
    void StartStream();
    Routine AddWater();
};

/// The tap of a sink or pool. While it runs, what lies in its child "WaterPool" is wet; closing it drains the basin
/// through its child "WaterClick".
class XPoolBtn : public RunningTap, public IWaterSwitch {
public:
    void Start() override;
    void SwitchWater() override;
    bool IsWaterOpen() const override { return waterOpen; }

private:
    void Fill(Ref<Cup> cup) override;
    void WetContents() const;
};

/// A coffee machine: a coin starts it; a tap, another coin or taking the cup stops it.
class XCoffeePoolBtn : public RunningTap {
public:
    Ref<RmbVessel> rmbVessel;
    Ref<::MoneyPao> MoneyPao;
    Ref<CoffeeCupVessel> coffeeCupVessel;
    /// Paid for.
    bool isOpen = false;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void SetOpen(bool isOpend);
    void SwitchWater() override;
    void CloseWater() override;

private:
    void Fill(Ref<Cup> cup) override;
};
