/*
 * Hangs headwear on a stand's head and lets a newcomer push out a worn item of its kind.
 * CanInVessel decides what may hang, PutInSth makes room before the base class puts the item in,
 * and HowDoInVessel glides it to its seat. An item can have several types, so kinds are compared
 * by any shared one.
 */
#include "hospital/ear_nose_throat/mask_stand.h"

#include "characters/body/head.h"
#include "characters/dressing/headwear.h"
#include "core/my_const.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/shared.h"
#include "core/util/find_helper.h"

REGISTER(YiJiaTouShiVessel);

namespace {

constexpr float kHangSeconds = 0.2f;
/// Two of one of these kinds never hang together; eye masks do.
constexpr std::array kOneOfAKind{TouShiType::hat, TouShiType::faceMask, TouShiType::glasses};

// One shared kind is enough: a hat with glasses clashes with plain glasses, though only one of
// them is a hat.
bool SameKind(Ref<TouShi> some, Ref<TouShi> other) {
    return std::ranges::any_of(kOneOfAKind, [&](TouShiType kind) {
        return Contains(some->touShiTypes, kind) && Contains(other->touShiTypes, kind);
    });
}

}  // namespace

void YiJiaTouShiVessel::Reset() {
    onlyInclude = true;
}

void YiJiaTouShiVessel::Check(Problems& problems) const {
    Vessel::Check(problems);
    problems.RequireChildren({"parent", "GlassesPos", "HitTouPoint"});
}

bool YiJiaTouShiVessel::CanInVessel(Ref<Goods> inGoods) {
    return inGoods->Get<TouShi>() && inGoods->Name() == kHangsHere && Vessel::CanInVessel(inGoods);
}

Ref<Goods> YiJiaTouShiVessel::SameKind(Ref<Goods> inGoods) const {
    const Ref<TouShi> headwear = inGoods->Get<TouShi>();
    if (!headwear) return nullptr;
    const std::vector<Ref<Goods>> childGoodss = Contents();
    for (auto worn = childGoodss.rbegin(); worn != childGoodss.rend(); ++worn) {
        const Ref<TouShi> other = (*worn)->Get<TouShi>();
        // The newcomer may already be among the contents and must not replace itself. The leading
        // "::" reaches the free function, which the method of the same name would otherwise hide.
        if (*worn != inGoods && other && ::SameKind(headwear, other)) return *worn;
    }
    return nullptr;
}

// Returns the item that gave way, or null when none did.
Ref<Goods> YiJiaTouShiVessel::PutInSth(Ref<Goods> inGoods) {
    const Ref<Goods> replaced = SameKind(inGoods);
    if (replaced) GetOutVessel(replaced);
    Vessel::PutInSth(inGoods);
    return replaced;
}

void YiJiaTouShiVessel::HowDoInVessel(Ref<Goods> inGoods, Vec3) {
    // The new parent is set before the move and the turn, since both aim at local values that are
    // counted from it.
    inGoods->object->SetParent(Child("parent"));
    inGoods->KillMoves();
    inGoods->parentVessel = this;
    const Ref<TouShi> headwear = inGoods->Get<TouShi>();
    if (headwear && Contains(headwear->touShiTypes, TouShiType::faceMask) && !MyConst::Get().firstOpen)
        PlaySound(Sound::huanKouZhao);
    if (headwear) {
        inGoods->MoveLocalTo(SeatOnHead(inGoods, FindHelper::FindChild(object, "GlassesPos"),
                                        FindHelper::FindChild(object, "HitTouPoint")),
                             kHangSeconds);
    }
    inGoods->KillTurn();
    inGoods->TurnLocalTo(0, kHangSeconds);
}
