/*
 * Answers what the parts of a figure have in common: who owns them, whether a dragged item reaches
 * them, and where a pushed-off item lands. Heads, mouths, hands and backs derive from BodyPart,
 * set themselves up through BecomePart and call the other helpers from their own drop handling.
 * KeepOutOfFullSeat and TowardsMiddle are free functions, because they need no part to work on.
 */
#include "characters/body/body_part.h"

#include "characters/character.h"
#include "characters/dressing/clothes_slot.h"
#include "characters/special_character.h"
#include "engine/physics/collider.h"
#include "interaction/hit_sth.h"

REGISTER(BodyPart, .role = Role::Base);
REGISTER(CharaBodyVessel);
REGISTER(RenModel);

Ref<Character> BodyPart::Chara() const {
    return GetInParent<Character>();
}
Ref<Character_Spine> BodyPart::CharaSpine() const {
    return GetInParent<Character_Spine>();
}

bool BodyPart::IsOnSilhouette() const {
    const bool isBlackened = Mytitle == _MyTitleEnum::characters_Tou || Mytitle == _MyTitleEnum::characters_hand;
    return isBlackened && Chara() && Chara()->isJianYing;
}

void BodyPart::BecomePart(_MyTitleEnum title, int capacity) {
    Mytitle = title;
    maxCount = capacity;
    onlyInclude = true;
}

// One of three tests is enough: the middle of the item is nearer to the hit point than this
// title's distance, its bounds contain the part's own origin, or IsCoveredBy accepts them.
bool BodyPart::IsReachedBy(Ref<Goods> goods) const {
    const Rect bounds = goods->Bounds();
    return Distance(bounds.Center(), HitPointTf()->XY()) < HitSth::hitCharaVesselDis(Mytitle) ||
           bounds.Contains(object->XY()) || IsCoveredBy(bounds);
}

void BodyPart::WearAuthoredItems() {
    After(EndOfFrame(), [this] {
        // The search runs at the end of the frame, so an item that the part has taken in by then
        // is skipped and not put on twice. The others go through the part's own PutInVessel, as a
        // dropped item would.
        for (const Ref<Goods>& goods : GetAllInChildren<Goods>()) {
            if (!Contains(Contents(), goods)) PutInVessel(goods);
        }
    });
}

void BodyPart::DropBeside(Ref<Goods> goods, float aside, float rise) const {
    HitSth::LastTfReInVessel(goods, TowardsMiddle({goods->object->XY().x, Parent()->XY().y + rise}, aside));
}

void CharaBodyVessel::Reset() {
    BecomePart(_MyTitleEnum::characters_body, 1);
    howDoWenSetFull = SetFull::useGroundLine;
}

void CharaBodyVessel::SetVesselCanUse(bool canUse) {
    BodyPart::SetVesselCanUse(canUse);
    if (Chara()) Chara()->setClothes->canUse = canUse;
}

const CharaVesselsByTitle& RenModel::ChildCharaVesselDic() {
    // The parts are collected on the first call and then reused, so one that is added later is not
    // found.
    if (_childCharaVesselDic.empty()) {
        for (const Ref<CharaVessel>& part : GetAllInChildren<CharaVessel>())
            _childCharaVesselDic[part->Mytitle].push_back(part);
    }
    return _childCharaVesselDic;
}

void KeepOutOfFullSeat(Ref<Goods> goods, Ref<Object> figure) {
    const Ref<Vessel> seat = figure->GetInParent<Vessel>();
    // With maxCount 2, a seat holding 2 items is full and its colliders are noted on the item;
    // with 1 item, or without a positive limit, nothing is noted.
    if (!seat || seat->maxCount <= 0 || seat->itemCount < seat->maxCount) return;
    for (const Ref<Collider>& collider : seat->GetAll<Collider>()) AddOnce(goods->wasInVessels, collider);
}

// With distance 1.5, x = 3 becomes 1.5 and x = -3 becomes -1.5. A point nearer than the distance
// crosses the middle: 1 becomes -0.5. Zero counts as left and moves to 1.5.
Vec2 TowardsMiddle(Vec2 from, float distance) {
    return {from.x + (from.x > 0 ? -distance : distance), from.y};
}
