/*
 * Lets cut foods lie on one another through the drop target that each carries. A pile is not
 * stored anywhere: it is read from the parent links between pieces and targets.
 */
#include "interaction/food/cut_food.h"

REGISTER(Food_Cut);

bool Food_Cut::IsPile(Ref<Component> food) {
    const Ref<Food_Cut> cut = food->Get<Food_Cut>();
    return cut && cut->isPile();
}

void Food_Cut::Describe(Fields& fields) {
    Food::Describe(fields);
    FIELDS(pileVessel);
}

void Food_Cut::Reset() {
    Food::Reset();
    hitTitles.push_back(_MyTitleEnum::cutFood);
    canRebuild = false;
}

void Food_Cut::Check(Problems& problems) const {
    Food::Check(problems);
    problems.Require(bool(pileVessel), "a cut food needs a `pileVessel`");
}

void Food_Cut::RebuildAndInVessel() {
    for (const Ref<Goods>& piece : pileVessel->Contents()) piece->RebuildAndInVessel();
    Food::RebuildAndInVessel();
}

Ref<Vessel> Food_Cut::parPileVesel() const {
    // A shelf has no cut food above it in the tree, so it does not count as a pile.
    const Ref<Food_Cut> below = parentVessel ? parentVessel->GetInParent<Food_Cut>() : nullptr;
    return below ? parentVessel : nullptr;
}

Ref<Food_Cut> Food_Cut::TopOfPile() const {
    Ref<Food_Cut> top = this;
    for (const Ref<Food_Cut>& piece : GetAllInChildren<Food_Cut>()) {
        // The last touchable piece wins, which relies on parents being listed before children.
        if (piece->canTouch) top = piece;
    }
    return top;
}
