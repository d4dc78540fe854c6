#pragma once

#include "quest/tool_gates.h"

class DG_Horse;
class HintBubble;
class OpenCloseShelf;

/// The mouth of the horse in the closed stable, a gate of the magic tools: fed its tool, the stable opens and the
/// horse stands up, free to be led out and ridden. A bubble shows what it wants until then.
class WR_HorseMouth : public LToVessel {
public:
    Ref<HintBubble> hintBubble;
    /// The stable's door.
    Ref<OpenCloseShelf> door;
    /// What carries the horse.
    Ref<Goods> horseGoods;

    void Describe(Fields& fields) override;
    void Reset() override;
    void Check(Problems& problems) const override;
    void Start() override;
    void HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) override;

private:
    /// Open with the horse free, the door without a sound: the look of a stable whose twin took the tool.
    void TakeOpenLook();
    void Eaten(Ref<Goods> tool);
    Ref<DG_Horse> Horse() const;
};
