#pragma once

#include "interaction/goods.h"
#include "interaction/tap_target.h"

/// A box of pet food that a tap opens. Its child "Closed" is the closed look, its child "Opened" the open look with
/// the food in it; the food, once eaten, comes back into the box, which closes over it again.
class ClickPetFood : public MyCollButton {
public:
    /// A box of fish food, whose closed look has a child "Show" that goes when it opens.
    bool isYU = false;
    /// Holds the foods that the box may be filled with.
    Ref<Object> GiftBox;
    /// Fills the box from `GiftBox` at random when the room is made.
    bool isRandom = false;
    Ref<Object> opened_Obj, closed_Obj;
    bool isOpened = false;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Awake() override;
    void Start() override;

    /// Puts a copy of one of the foods of `GiftBox` into the box.
    void RandomGift();
    /// The tap: the box opens, in a puff, and takes no more taps.
    void GetGift();
    /// The box closes again.
    void FoodRebuildFin();
    /// Puts an item back into the box, out of sight until it opens.
    void SetToys(Ref<Goods> inGoods);

private:
    void HideContents() const;
    /// Whatever is in the box returns to it, closed, each time it has grown back after being eaten or thrown away.
    void CloseOverWhenBack(Ref<Goods> item);
};
