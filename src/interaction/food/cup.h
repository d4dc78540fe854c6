#pragma once

#include "interaction/food/food_title.h"
#include "interaction/goods.h"

/// A cup, which shows each liquid that it can hold as a child "water_<liquid>". Held to a mouth it is drunk.
class Cup : public Goods {
public:
    bool isEmpty = true;
    /// The hand that reaches for it, if any.
    Ref<Object> hand_Tf;

    void Describe(Fields& fields) override;
    void Reset() override;
    void Loaded() override;
    void Check(Problems& problems) const override;
    void Start() override;
    void OnTouchDrag() override { ToHitVesselOnDrag(); }
    void RebuildReset() override;

    virtual void ToHitVesselOnDrag();
    /// Fills it, or with no name empties it. Unless `isDrink`, plain water gets its own colour back.
    void ChangeCupState(const std::string& waterName, bool isDrink = false);
    virtual void SetFull(const std::string& waterName, bool isDrink);
    virtual void SetEmpty();
    /// The name may leave out "water_".
    bool CanAddWater(const std::string& waterName) const { return bool(Liquid(waterName)); }

    Ref<::FoodTitle> FoodTitle() const { return Get<::FoodTitle>(); }

protected:
    /// The first liquid shown has a picture.
    bool ShowsDrink() const;

private:
    Ref<Object> Liquid(const std::string& waterName) const;
    Ref<SpriteRenderer> PlainWater() const;

    Color defaultColor;
};
