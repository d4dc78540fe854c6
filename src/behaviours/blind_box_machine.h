#pragma once

#include "behaviours/coin_slot.h"
#include "interaction/tap_target.h"

/// The blind-box machine: a coin readies its button, a tap sets a light hopping, and a surprise box drops.
class MangHeJi : public Component {
public:
    Ref<RmbVessel> rmbVessel;
    Ref<::MoneyPao> MoneyPao;
    Ref<MyCollButton> StartBtn;
    /// The button's shade while it waits for a coin.
    Shade PutGray = Shade::Grey;
    /// Shown while the machine is ready.
    Ref<Object> StartMove;
    /// The light hops between the children of `TipCircle`, and is itself the last of them.
    Ref<Object> TipCircle, TipPoint;
    /// Hidden models of the boxes, with their colliders off. A copy drops to local y -1.
    std::vector<Ref<Object>> MangHe;
    /// Paid, and ready to draw.
    bool isPlay = false;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void SetOpen(bool isOpen);
    void PlayMangHe();

private:
    void ShowReady();
    Routine HopLight();
    void DropBox();
};
