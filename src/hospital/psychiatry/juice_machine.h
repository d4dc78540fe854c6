#pragma once

#include <vector>

#include "engine/math/color.h"
#include "interaction/vessel.h"

class SpriteRenderer;

/// The fruits that the juice machine presses.
NAMED_ENUM(JuiceFruitType, orange, mango_green, grape_Purple);

/// Marks a fruit that the juice machine takes.
class JuiceFruit : public Component {
public:
    JuiceFruitType juiceFruitType = JuiceFruitType::orange;

    void Describe(Fields& fields) override { FIELDS(juiceFruitType); }
    void Reset() override;
};

/// A juice press: a fruit dropped in it puffs away and respawns, and the machine and the jug on it fill with that
/// fruit's juice, which the jug then pours into cups.
class JuiceMachine : public Vessel {
public:
    struct JuiceInfo {
        JuiceFruitType juiceFruitType = JuiceFruitType::orange;
        Sprite mechineJuiceSpr, kettleJuiceSpr;
        /// Of the drops that the jug pours.
        Color juiceColor = Color::White();

        void Describe(Fields& fields);
    };

    Ref<SpriteRenderer> juiceSR;
    /// Where the jug stands.
    Ref<Vessel> juiceKettleVessel;
    JuiceFruitType nowJuiceType = JuiceFruitType::orange;
    std::vector<JuiceInfo> juiceInfos;

    void Describe(Fields& fields) override;
    void Reset() override { Mytitle = _MyTitleEnum::juiceFruit; }
    void Check(Problems& problems) const override;
    void Start() override;
    using Vessel::InVessel;
    /// The fruit is never kept: it is pressed and respawns.
    void HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) override;

    void ChangeJuice(JuiceFruitType type, bool isInit);
    static void ChangeJuiceKettle(Ref<Goods> jug, const JuiceInfo& info);
    const JuiceInfo* NowJuiceInfo() const { return nowJuiceInfo; }

private:
    void Puff() const;

    const JuiceInfo* nowJuiceInfo = nullptr;
};
