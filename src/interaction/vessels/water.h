#pragma once

#include "interaction/character_roles.h"
#include "interaction/vessel.h"

/// The tap or plug of a basin, on the parent of its water.
class IWaterSwitch {
public:
    virtual ~IWaterSwitch() = default;
    virtual bool IsWaterOpen() const = 0;
};

/// A pool, bath or tub. Items sink into it, small ones bob, and what is under the surface takes on its colour.
class WaterVessel : public Vessel, public ICharaVessel_LoadScene {
public:
    /// How far a character sinks, and the furthest that anything else does.
    float waterDeep = 0.8f;
    Color maskColor;
    /// How much of a thing's own colour shows under water.
    float blendAlpha = 0.5f;
    GoodsEvent onInWater;

    /// Tints an item below the world height `waterPosY`.
    static void SetWaterMat(Ref<Goods> goodsItem, Color maskColor, float blendAlpha, float waterPosY);
    /// Gives an item the look of another, if that has one.
    static void SetWaterMat(Ref<Goods> goodsItem, std::optional<WaterLine> mpb);
    static void SetDefMat(Ref<Goods> goodsItem);

    void Describe(Fields& fields) override;
    void Reset() override { putInEase = Easing::Unset; }
    void Start() override;
    void HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) override;
    void BackBan(Ref<Goods> chara) override { SetDefMat(chara); }
    void BackScene(Ref<Goods> chara) override { Wet(chara, chara->object->XY().y + waterDeep); }

    /// Sinks an item below its landing point.
    virtual void InWaterGoodsMove(Ref<Goods> inGoods, Vec3 endLocalPos);

private:
    void Wet(Ref<Goods> goods, float surfaceY) const;
};

/// The top of something that floats: what it carries is as wet as it is.
class CanInWater_Vessel : public Vessel, public ICharaVessel_LoadScene {
public:
    void Start() override;
    void BackBan(Ref<Goods> chara) override { WaterVessel::SetDefMat(chara); }
    void BackScene(Ref<Goods> chara) override;

private:
    Ref<Goods> parentGoods;
};

/// Buries the item beside it up to a wavy line, until it is first touched.
class GoodsInSand : public Component {
public:
    Ref<Goods> goods;
    Color maskColor = Color::Hex(0xE8D4A1);
    /// How far above the item's origin the sand reaches.
    float depth = 0.4f;
    float distortionMagnitude = 0.09f;
    float distortionInverseWaveLength = 3.53f;

    void Describe(Fields& fields) override;
    void Start() override;
};
