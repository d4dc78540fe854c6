#pragma once

#include <string>

#include "engine/math/color.h"
#include "interaction/food/food_title.h"
#include "interaction/goods.h"
#include "interaction/tap_target.h"

class Particles;
class Rig;

/// A lab beaker: filled at a reagent tap or at the instrument's spout, poured into the instrument, or drunk.
class WK_ShaoBei : public Goods {
public:
    /// The bone of its rig that shows the liquid.
    std::string ColorSlotName = "Yeti_6";
    /// The colour id of what it holds: a reagent's, or a mixture's; -1 before it was ever filled.
    int ColorId = -1;
    Color CurColor;
    Ref<Rig> spineObj;
    bool isEmpty = true;
    /// It holds a drink that a mouth may take.
    bool CanEat = false;

    void Describe(Fields& fields) override;
    void Reset() override;
    void Check(Problems& problems) const override;
    void Awake() override;
    void Start() override;
    void OnTouchDrag() override { ToHitVesselOnDrag(); }
    /// It comes back empty.
    void RebuildReset() override;

    virtual void ToHitVesselOnDrag();
    virtual void SetFull(const std::string& waterName);
    virtual void SetEmpty();

    /// Fills it, or with no name empties it.
    void ChangeCupState(const std::string& waterName);
    /// Tints the liquid; a potion from the instrument (`jiaRe`) also sparkles in its colour.
    void SetWaterColor(int originColorId, Color color, bool jiaRe);
    void PlaySpineAnim(const std::string& name, bool loop) const;

    Ref<::FoodTitle> FoodTitle() const { return Get<::FoodTitle>(); }

protected:
    /// The hand that reaches for it, if any.
    Ref<Object> hand_Tf;

private:
    /// The sparkles of a potion, the child "point".
    Ref<Object> Point;
    Ref<Particles> _PointParticleSystem;
};

/// A reagent tap over the lab bench: an empty beaker held under it fills with its colour, and a tap sets its drops
/// running or stops them.
class Wk_YiQiJieColor : public MyCollButton {
public:
    int originColorId = 0;
    Color color;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void Fill(Ref<Collider> entering);

    /// The falling drops, the child "Colordrops".
    Ref<Object> Colordrops;
    bool isOpened = false;
};
