#pragma once

#include "core/sound/sound.h"
#include "interaction/character_roles.h"
#include "interaction/vessel.h"

class MyCollButton;

/// Sits a character down or stands it up; other items are left alone.
void SetSeated(Ref<Goods> goods, bool isSitDown);

/// A seat for one. A character's feet hang 1.2 below its point.
class Chair : public Vessel {
public:
    /// Heard when a character gets up.
    SoundType sound = kNoSound;

    void Describe(Fields& fields) override;
    void Reset() override;
    void Loaded() override;
    void Start() override;
    /// Only another character pushes a character out, who would otherwise stand in front of the item and hide it.
    bool CanInVessel(Ref<Goods> inGoods) override;

    virtual void CharacterSitDown(Ref<Goods> goods, bool isSitDown);
};

/// Lays an item down on a bed's point, at that point's angle, and raises the bed's landing-finished event.
void LayInBed(Ref<Vessel> bed, Ref<Goods> inGoods);

/// A bed: whoever is put in lies down on its point, at that point's angle, and falls asleep.
class Bed_Vessel : public Vessel {
public:
    /// The sleeper snores.
    bool isPlayAudio = false;
    /// Optional. A tap on the bed folds it back to `openScale`, or spreads it again.
    Ref<Object> quilt;
    Vec2 openScale{1, 1};
    bool isOpened = false;

    void Describe(Fields& fields) override;
    void Reset() override;
    void Check(Problems& problems) const override;
    void Start() override;
    void HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) override;

private:
    void SetAsleep(Ref<Goods> sleeper, bool asleep);
    void ToggleQuilt();

    Ref<MyCollButton> myCollButton;
    Ref<Object> z_Particle;
    SoundHandle sourceItem;
};

/// A rope that a character hangs on by one arm, between its top (child 0) and its bottom (child 1).
class Vessel_Rope : public Vessel, public ICharaVessel_LoadScene {
public:
    float duration = 0.3f;

    void Describe(Fields& fields) override;
    void Reset() override;
    void Start() override;
    bool CanInVessel(Ref<Goods> inGoods) override;
    void HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) override;
    void BackBan(Ref<Goods> chara) override;
    void BackScene(Ref<Goods> chara) override { HowDoInVessel(chara, chara->object->Position()); }
};
