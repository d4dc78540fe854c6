/*
 * Sells toys from a shelf that is locked until money is dropped in. A swallowed note calls
 * ChangeOpenClose(true), which makes the toys draggable; a toy lifted from the shelf raises
 * YaXianTouchDown, which leads to TakeAway and locks the rest again. isOpened_ keeps the state for
 * toys that are rebuilt later.
 */
#include "hospital/dentistry/floss_shop.h"

#include "behaviours/coin_slot.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/specialists.h"
#include "engine/content/require_fields.h"

REGISTER(Yc_YaXianToys);
REGISTER(Yc_ShouBan);

void Yc_YaXianToys::Start() {
    Toys::Start();
    SetCanDrag(false);
}

void Yc_YaXianToys::MouseDown() {
    // Whatever lifts a toy from its shelf takes it off; a toy that has been bought is only played with.
    const bool fromShelf = object->Parent() == startParent;
    // The parent is compared before this call, as the base may move the toy off its shelf.
    Toys::MouseDown();
    if (fromShelf) YaXianTouchDown();
}

void Yc_ShouBan::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(MoneyPao, opened_Obj, closed_Obj, stuffPar);
}

void Yc_ShouBan::Reset() {
    Vessel::Reset();
    Mytitle = _MyTitleEnum::trash;
    pointCount = 1;
    onlyInclude = true;
    putInEase = OutCubic;
}

void Yc_ShouBan::Check(Problems& problems) const {
    Vessel::Check(problems);
    REQUIRE_FIELDS(MoneyPao, closed_Obj, stuffPar);
    // Reset leaves the title at trash, so content must set another to pass.
    problems.Require(Mytitle != _MyTitleEnum::trash, "would destroy whatever can be thrown away: take money");
}

void Yc_ShouBan::Start() {
    Vessel::Start();
    onChildAdded.Add(this, [this] {
        PlaySound(Sound::toothMangHe);
        MoneyPao->SetActive(false);
    });
    for (int i = 0; i < stuffPar->ChildCount(); ++i) {
        const Ref<Yc_YaXianToys> toy = stuffPar->Child(i)->Get<Yc_YaXianToys>();
        if (!toy) continue;
        toy->YaXianTouchDown.Add(this, &Yc_ShouBan::TakeAway);
        // A toy thrown away grows back on the shelf, and is for sale again.
        toy->onRebuildStart.Add(this, [this, toy] { toy->SetCanDrag(isOpened_); });
    }
}

void Yc_ShouBan::HowDoInVessel(Ref<Goods> inGoods, Vec3) {
    AddOnce(inGoods->wasInVessels, this_Coll2D());
    // The shelf opens only when SwallowMoney calls back, not at the drop itself.
    SwallowMoney(this, inGoods, [this] { ChangeOpenClose(true); });
}

void Yc_ShouBan::TakeAway() {
    MoneyPao->SetActive(true);
    ChangeOpenClose(false);
}

void Yc_ShouBan::ChangeOpenClose(bool isOpened) {
    isOpened_ = isOpened;
    closed_Obj->SetActive(!isOpened);
    // Hidden toys are switched too. Items no longer under stuffPar are not reached, so a toy off
    // the shelf keeps its own state.
    for (const Ref<TouchItem>& item : stuffPar->GetAllInChildren<TouchItem>(Hidden::Include))
        item->SetCanDrag(isOpened);
}
