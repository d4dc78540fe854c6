#pragma once

#include "behaviours/coin_slot.h"
#include "engine/math/color.h"
#include "interaction/tap_target.h"

class Particles;

/// One drink behind the machine's glass: a tap chooses it, and the machine has it slide out into the tray.
class XSaleDrink : public Component {
public:
    /// A draggable drink with a picture and a box collider.
    Ref<Object> toCreate_Obj;
    /// Where the drink is made, and where it slides to, in the slot's own space.
    Vec3 startLocalPos, endLocalPos;
    /// Raised with the slot's place among its siblings when it is tapped.
    Event<int> ShowIndexTip;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void ChuYinLiao();
    void CreateDrink(bool isInit);

private:
    Ref<MyCollButton> collBtn;
};

/// The tray that a sold drink lands in. Taking it out asks for money again.
class XSaleDrinkVessel : public Vessel {
public:
    Ref<Object> MoneyPao;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
};

/// The drink machine: a coin unlocks the drinks, a tap chooses one, and the start button slides it out.
class DrinkSale : public Component {
public:
    /// Swells on the start button while a drink is chosen.
    Ref<Object> SceneLToyHint;
    Ref<RmbVessel> rmbVessel;
    Ref<MyCollButton> StartBtn;
    /// The machine's looks after and before its first sale.
    Ref<Object> Opened, Closed;
    /// The marker on the chosen drink.
    Ref<Object> indexTip;
    /// Children 1 to the last are the slots.
    Ref<Object> Drink;
    int drinkIndex = 1;
    bool isPlay = false;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void SetOpen(bool canSelect);
    void SetIndexTip(int index);
    void PlayMangHe();

private:
    std::vector<Ref<XSaleDrink>> Slots() const;
};

/// A drink fountain: an empty cup held in its stream fills with its colour.
class DrinkCollider : public Component {
public:
    Color drinkColor;
    Ref<Particles> particle;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void Fill(Ref<Collider> entering);
};
