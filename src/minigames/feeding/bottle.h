#pragma once

#include "minigames/game_tool.h"

/// The bottle on the counter. It takes water and three spoonfuls, and with its lid back on a tap shakes it.
class NaiPing : public Component {
public:
    static constexpr int kSpoonfuls = 3;

    void Describe(Fields& fields) override { FIELDS(water_Mask, naipingHint, naifen, yaohuang); }
    void Check(Problems& problems) const override;
    void Start() override;

    /// Fills with water.
    Routine MaskPlayMove();
    /// Takes one spoonful.
    Routine ScaleMove();
    void GaiZiMoveEnd() const;

private:
    Routine ShakeUp();
    void Praise() const;

    /// What shows the water, the invitation to shake, the powder, and the milk.
    Ref<Object> water_Mask, naipingHint, naifen, yaohuang;
    /// The spoonfuls still to come.
    int ScaleIndex = kSpoonfuls;
};

/// The bottle's lid. A touch sends it off to the hand, which brings it back later to be dragged on again.
class Zg_GaiZi : public GameTool {
public:
    /// What it closes.
    static constexpr std::string_view Put = "naiping";

    void Describe(Fields& fields) override;
    void Start() override;

private:
    void PickUp() override;
    void Work() override;
    Routine ComeOff();
    Routine ScrewOn(Ref<NaiPing> bottle);

    /// Its place in the hand, and on the bottle.
    Vec3 setp1EndPos, startPos;
    bool isOff_ = false;
};

/// The finished bottle, which feeds the baby that it is dragged to.
class Zg_weinai : public GameTool {
public:
    /// Who drinks from it.
    static constexpr std::string_view Put = "baobao";

    /// Its place in the hand.
    Vec3 setp1EndPos;

    void Describe(Fields& fields) override;
    void Start() override;

private:
    void Work() override;
    Routine Feed(Ref<Object> baby);

    /// The milk in it.
    Ref<Object> item;
    Vec3 startPos;
};

/// The baby's end of a feed.
class Zg_Eat : public Component {
public:
    /// Where the bottle goes.
    Ref<Object> Pos;

    void Describe(Fields& fields) override { FIELDS(Pos, HintItem); }
    void Paly() const;

private:
    /// The baby's wish for milk.
    Ref<Object> HintItem;
};
