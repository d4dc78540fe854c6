/*
 * Lets a spoon pick up soup by being held over a pot, and feed it to a mouth while it is dragged.
 * A routine started on pick-up samples what the bowl touches and fills the spoon in the pot's
 * colour; ToHitVesselOnDrag empties it into a mouth. The rest on the pot fills a spoon laid there
 * and recolours it when something is added to the pot.
 */
#include "quest/home/soup_spoon.h"

#include "engine/physics/collider.h"
#include "hospital/psychiatry/soup_pot.h"
#include "interaction/character_roles.h"
#include "interaction/hit_sth.h"

REGISTER(Ho_Spoon);
REGISTER(Ho_GuoVessel);

void Ho_Spoon::Describe(Fields& fields) {
    Cup::Describe(fields);
    FIELDS(guoFoodEnum);
}

void Ho_Spoon::Check(Problems& problems) const {
    Cup::Check(problems);
    // ToHitColl2D reads this child without a test.
    problems.Require(object->ChildCount() > 0 && object->Child(0)->Get<Collider>(),
                     "the spoon's first child is its bowl, with a collider");
    problems.RequireChildren({"water_soup"});
}

Ref<Collider> Ho_Spoon::ToHitColl2D() const {
    return object->Child(0)->Get<Collider>();
}

Ref<SpriteRenderer> Ho_Spoon::SoupSR() const {
    return Find("water_soup")->Get<SpriteRenderer>();
}

void Ho_Spoon::FillWithSoup(Color colour) {
    SoupSR()->color = colour;
    ChangeCupState(std::string(kSoup), false);
}

void Ho_Spoon::MouseDown() {
    Goods::MouseDown();
    if (isEmpty) StartDipping();
}

void Ho_Spoon::MouseUp() {
    Goods::MouseUp();
    dipping_.Stop();
}

void Ho_Spoon::StartDipping() {
    dipping_ = RunEvenHidden(AddWater());
    hasDipped_ = true;
}

Routine Ho_Spoon::AddWater() {
    std::vector<Ref<Collider>> before = HitSth::_HitSthOnDrag(ToHitColl2D(), {guoFoodEnum});
    while (true) {
        co_await Seconds(kDipSeconds);
        std::vector<Ref<Collider>> now = HitSth::_HitSthOnDrag(ToHitColl2D(), {guoFoodEnum});
        for (const Ref<Collider>& pot : before) {
            if (!Contains(now, pot)) continue;
            if (const Ref<ColorSoupVessel> soup = pot->Get<ColorSoupVessel>()) FillWithSoup(soup->soupColor);
        }
        before = std::move(now);
    }
}

void Ho_Spoon::ToHitVesselOnDrag() {
    if (!isEmpty) {
        const Ref<ICharaMouseVessel> mouth = HitSth::_HitMouth_OnDrag(FoodTitle(), ToHitColl2D());
        if (mouth && ShowsDrink()) {
            // The spoon is emptied before the mouth is told to eat.
            ChangeCupState({});
            mouth->EatFood(this);
        }
    }
    // Read afresh, since the feeding above may just have emptied the spoon. This starts a dip for
    // a spoon picked up full; one that has dipped before waits for a pick-up while empty.
    if (isEmpty && !hasDipped_) StartDipping();
    HitSth::HoverHandOrBin(this, hand_Tf);
}

void Ho_GuoVessel::Start() {
    // The pot is looked for below the rest's parent. Without one, the rest neither fills nor
    // recolours a spoon.
    pot_ = object->Parent()->GetInChildren<ColorSoupVessel>(Hidden::Include);
    if (pot_) {
        pot_->onChildAdded.Add(this, [this](Ref<Goods>) {
            const Ref<Ho_Spoon> spoon = LyingSpoon();
            if (!spoon) return;
            // The pot takes the food's colour in its own handler, which may come after this one.
            After(EndOfFrame(), [this, spoon] {
                if (spoon && pot_) spoon->SoupSR()->color = pot_->soupColor;
            });
        });
    }
    onChildAdded.Add(this, [this](Ref<Goods> item) {
        if (const Ref<Ho_Spoon> spoon = item.As<Ho_Spoon>(); spoon && pot_) spoon->FillWithSoup(pot_->soupColor);
    });
}

Ref<Ho_Spoon> Ho_GuoVessel::LyingSpoon() const {
    return GetInChildren<Ho_Spoon>(Hidden::Include);
}
