#pragma once

#include <string>
#include <vector>

#include "core/mono_singleton.h"
#include "core/swatch_names.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/tween/tween_slot.h"
#include "interaction/vessel.h"

/// The ward's colour swatches: entry n - 1 of each list is the item of colour n.
class SeKuaiCtrl : public MonoSingleton<SeKuaiCtrl> {
public:
    std::vector<Ref<Object>> BedSeKuai, FloorSeKuai, WallSeKuai;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    /// The item of a swatch, by the kind in its name and its colour number.
    Ref<Object> Item(BfColorEnum swatch) const;
};

/// Says which swatch an item is. Until it is earned the item stays hidden.
class BfColorItem : public Component {
public:
    BfColorEnum bfColorItem = BfColorEnum::none;

    void Describe(Fields& fields) override;
    void Start() override;
};

/// The colour number of a swatch: the digits after the "_" of its name.
int SwatchNumber(BfColorEnum swatch);
/// Whether a swatch's name holds `kind` ("Bed", "Floor" or "Wall").
bool IsSwatchOf(BfColorEnum swatch, std::string_view kind);

/// A drop target that a swatch recolours: the new look shows through a mask that rises over the old one in 3 s.
/// Twin of the bed's three pieces and the floor's or wall's one.
class ColorTarget : public Component {
public:
    Ref<Object> ShowEffect;
    /// The local height that the effect rises to.
    float ShowEffectTargetY = 0;
    Ref<Vessel> CurVessel;
    Vec3 ShowEffectInitPos;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    virtual void InitColor() = 0;

    /// The value of an enumeration named `str`.
    template <NamedEnum T>
    static T ToEnum(const std::string& str) {
        return ParseEnum<T>(str).value();
    }

protected:
    /// One recoloured piece: its renderer, the renderer of the previous look, its six pictures (0 plain) and the
    /// look before the last removal.
    struct Layer {
        Ref<SpriteRenderer>& target;
        Ref<SpriteRenderer>& temp;
        std::vector<Sprite>& sprites;
        Sprite& last;
    };
    virtual std::vector<Layer> Layers() = 0;
    /// Where an applied swatch is saved: the bed's number, or 1.
    virtual int AppliedMark() const { return 1; }
    /// Logs the change, before the reveal on a bed and after it elsewhere.
    virtual void LogBeforeReveal() {}
    virtual void LogAfterReveal() {}
    /// Puts the saved swatch of `kind` on, if any.
    void RestoreSwatch(std::string_view kind, const std::vector<Ref<Object>>& items);

private:
    void Added(Ref<Goods> swatch);
    void Removed(Ref<Goods> swatch);
    void Reveal(Ref<Goods> swatch);
    void Save(Ref<Goods> swatch, int mark) const;

    TweenSlot reveal_;
};

/// A ward bed's pillow, quilt and bed end, which a bed swatch recolours.
class ChangeBedColorSp : public ColorTarget {
public:
    int BedIndex = -1;
    Ref<SpriteRenderer> ZhenTou, BeiZi, ChuangWei;
    std::vector<Sprite> ZhenTouSp, BeiZiSp, ChuangWeiSp;
    Ref<SpriteRenderer> TempTargetZhentou, TempTargetBeizi, TempTargetChuangwei;
    Sprite LastZhenTouSprite, LastBeiZiSprite, LastChuangWeiSprite;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void InitColor() override;

protected:
    std::vector<Layer> Layers() override;
    int AppliedMark() const override { return BedIndex; }
    void LogBeforeReveal() override;
};

/// The ward's floor or wall ("Floor" or "Wall"), which a floor or wall swatch recolours.
class ChangeColorSp : public ColorTarget {
public:
    Ref<SpriteRenderer> TargetSp, TempTarget;
    std::vector<Sprite> ColorSp;
    Sprite LastSprite;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void InitColor() override;

protected:
    std::vector<Layer> Layers() override;
    void LogAfterReveal() override;
};
