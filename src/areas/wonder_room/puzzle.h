#pragma once

#include "engine/content/template.h"
#include "engine/engine.h"

class Goods;
class LToVessel;
class ToyCollectInScene;

/// A picture on the wall with holes for magic pieces. Once every hole holds its piece the picture bursts into
/// stars and gives up the tool that it hid, straight into the tool bar.
class HW_Puzzle : public Component {
public:
    /// One slot per piece.
    std::vector<Ref<LToVessel>> puzzleVesels;
    /// The picture, which goes once it is whole.
    Ref<Object> puzzleObj;
    /// The tool that the picture hides; it lies outside the picture, so that it stays once the picture has gone.
    Ref<ToyCollectInScene> sun_TC;
    Template effect;
    /// Every slot holds its piece. Worked out from the slots, which follow their tools' saved states.
    bool isUnlock = false;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    void DecideFin(Ref<Goods> inGoods);

private:
    bool AllSlotsUnlocked() const;
    /// Solved before it was shown, or through a twin slot elsewhere: the picture is gone and the tool lies there.
    void TakeSolvedLook();
    void Win();
    Routine GiveUpTheTool();
};
