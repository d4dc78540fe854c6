#pragma once

#include "interaction/character_roles.h"
#include "interaction/vessel.h"

/// A hand, head, mouth, body or back that takes items. Items are offered to these before any other target.
class CharaVessel : public Vessel {
public:
    bool canHitVessel = true;

    void Describe(Fields& fields) override;
    void Awake() override { Register(); }

    bool CanInVessel(Ref<Goods>) override { return false; }
    /// Leaves the collider alone.
    void SetVesselCanUse(bool canUse) override { canHitVessel = canUse; }
    bool IsBodyPart() const override { return true; }

    /// The point that an item must cover or come near.
    virtual Ref<Object> HitPointTf() const { return object; }
    virtual void PutInVessel(Ref<Goods>) {}
    /// For hands, while an item is dragged: one that would take it lifts its arm, and answers false if it cannot.
    virtual bool ReachOut() { return false; }
    /// The dragged item is out of this hand's reach.
    virtual void StopReaching() {}

    /// Lists it for the tests that run while an item is dragged.
    void Register();
    /// Shown, and switched on.
    bool IsOpen() const { return object->IsShown() && canHitVessel; }
    /// Whether the hit point is under a dragged item of these bounds, or under the finger just below it.
    bool IsCoveredBy(const Rect& bounds) const;

    /// The body parts among `objects`, by category.
    static CharaVesselsByTitle GroupByTitle(const std::vector<Ref<Object>>& objects);
};

/// The kinds of food that the mouth beside it refuses.
class CantEatTitle : public Component {
public:
    std::vector<FoodEnum> CantEat;

    void Describe(Fields& fields) override { FIELDS(CantEat); }
};
