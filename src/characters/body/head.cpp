/*
 * Puts headwear on a head, seats it by kind, makes the wearer react, and undoes all this when it
 * comes off. InVessel pushes off the clashing items before the base class takes the new one in;
 * HowDoInVessel then handles face, sound and place. The listeners PutSthInHead and PutSthOutHead
 * keep hatGoodss and wearTouShiType in step with the contents, and CanInVessel checks new items
 * against the latter. SeatOnHead stands apart from the class, so that other head shapes can use
 * the same rules.
 */
#include "characters/body/head.h"

#include "characters/character.h"
#include "characters/dressing/headwear.h"
#include "core/game_object_pool.h"
#include "core/my_const.h"
#include "core/room_slots.h"
#include "core/rooms/landmarks.h"
#include "core/rooms/my_global.h"
#include "core/sound/sounds/characters.h"
#include "core/sound/sounds/shared.h"
#include "engine/rig/rig.h"
#include "services/analytics/my_flurry.h"

REGISTER(CharaTouVessel);

namespace {

constexpr float kPutOnSeconds = 0.2f;
constexpr float kDropAside = 1.5f;
constexpr float kMouthCornerRadius = 5.5f;
/// A tooth from the designer shrinks to fit the mouth.
constexpr float kToothScale = 0.12f, kToothShrinkSeconds = 0.15f;

/// How one kind is worn. The nearer in z, the sooner a finger finds it.
struct Layer {
    int order;
    float z;
};
constexpr Layer kPlainItem{30, -0.01f}, kHat{30, -0.03f}, kGlasses{40, -0.04f}, kMouthPiece{27, -0.02f},
    kFaceMask{28, -0.01f};

std::vector<TouShiType> KindsOf(Ref<Goods> goods) {
    const Ref<TouShi> headwear = goods.As<TouShi>();
    // A plain item is given the kind hat, so it and a real hat push each other off.
    return headwear ? headwear->touShiTypes : std::vector{TouShiType::hat};
}

bool Clash(const std::vector<TouShiType>& some, const std::vector<TouShiType>& others) {
    return std::ranges::find_first_of(some, others) != some.end();
}

/// Of an item with several kinds, the one that decides.
Layer LayerOnFace(const std::vector<TouShiType>& kinds) {
    // The face mask wins over the eye mask, and both win over everything else: an item that is
    // eyeMask and faceMask gets order 28.
    if (Contains(kinds, TouShiType::faceMask)) return kFaceMask;
    return Contains(kinds, TouShiType::eyeMask) ? kMouthPiece : kGlasses;
}

}  // namespace

void CharaTouVessel::Check(Problems& problems) const {
    BodyPart::Check(problems);
    problems.RequireChildren({"HitTouPoint", "GlassesPos"});
}

void CharaTouVessel::Start() {
    BodyPart::Start();
    onChildAdded.Add(this, &CharaTouVessel::PutSthInHead);
    onChildRemoved.Add(this, &CharaTouVessel::PutSthOutHead);
    WearAuthoredItems();
}

bool CharaTouVessel::CanInVessel(Ref<Goods> inGoods) {
    if (!IsOpen()) return false;
    // Covering the point between the eyes is enough too, since glasses and masks are dropped there
    // and not on the crown.
    if (!IsReachedBy(inGoods) && !inGoods->Bounds().Contains(glassesPoint()->XY())) return false;
    // With canOverride a clash is allowed here, and InVessel then makes room.
    return canOverride || !Clash(KindsOf(inGoods), wearTouShiType);
}

void CharaTouVessel::InVessel(Ref<Goods> inGoods, Vec3 dropPos) {
    // The loop runs over a copy, because GetOutVessel leads to PutSthOutHead, which erases from
    // hatGoodss. On a head with a hat and a face mask, an item of kinds hat and eyeMask pushes off
    // only the hat.
    for (const Ref<Goods>& worn : std::vector(hatGoodss)) {
        if (worn == inGoods || !Clash(KindsOf(worn), KindsOf(inGoods))) continue;
        GetOutVessel(worn);
        DropBeside(worn, kDropAside);
        onVesselFull(worn->object);
    }
    // The old items must be gone by now. PutSthOutHead erases every entry of their kinds, and
    // would erase those of the new item as well if it were already listed.
    BodyPart::InVessel(inGoods, dropPos);
}

void CharaTouVessel::HowDoInVessel(Ref<Goods> inGoods, Vec3) {
    const std::vector<TouShiType> kinds = KindsOf(inGoods);
    React(inGoods, Contains(kinds, TouShiType::eyeMask));
    for (const TouShiType kind : kinds) Announce(inGoods, kind);

    inGoods->KillMoves();
    // Seat may change the item's parent, and the place it returns is meant for that new parent, so
    // it has to run before the move starts.
    inGoods->MoveLocalTo(Seat(inGoods), kPutOnSeconds);
    inGoods->TurnLocalTo(0, kPutOnSeconds);
}

Vec3 CharaTouVessel::Seat(Ref<Goods> goods) const {
    return SeatOnHead(goods, glassesPoint(), HitPointTf());
}

Vec3 SeatOnHead(Ref<Goods> goods, Ref<Object> glassesPoint, Ref<Object> hitPoint) {
    const std::vector<TouShiType> kinds = KindsOf(goods);
    const bool isHeadwear = bool(goods.As<TouShi>());
    const Ref<Object> point = isHeadwear ? goods->Child("Point") : nullptr;
    // The child "Point" marks the spot on the item that is laid on the head; without one, the
    // item's own origin is used.
    const Vec2 anchor = point ? point->LocalPosition().xy() : Vec2();
    // Only pure hats and plain items go on the crown. A hat that also has another kind, or that
    // accepts the Glasses title, is placed by the point between the eyes.
    const bool sitsOnCrown =
        !isHeadwear || (kinds == std::vector{TouShiType::hat} && !goods->Accepts(_MyTitleEnum::Glasses));

    if (!sitsOnCrown) {
        const Layer layer = LayerOnFace(kinds);
        goods->SetThisSortingOrder(layer.order);
        // With the glasses point at (0, 0.5) and "Point" at (0.1, 0.2), the item goes to (-0.1,
        // 0.3) under the head.
        return {glassesPoint->LocalPosition().xy() - anchor, layer.z};
    }
    // A hat that does not say where it sits stays as it was put on.
    if (isHeadwear && !point) return {goods->object->LocalPosition().xy(), kHat.z};
    const Layer layer = isHeadwear ? kHat : kPlainItem;
    goods->SetThisSortingOrder(layer.order);
    goods->object->SetParent(hitPoint);
    // The item now hangs under the hit point, so that point's own offset is taken off again. For a
    // hit point at (0, 1) and an anchor of (0, 0.2) the result is (0, -1.2).
    return {-anchor - hitPoint->LocalPosition().xy(), layer.z};
}

void CharaTouVessel::React(Ref<Goods> goods, bool isMouthPiece) const {
    const Ref<Character> wearer = Chara();
    // A sleeper keeps the sleeping face, whatever is put on.
    if (!wearer || wearer->GetNowFace() == CharacterFace::shui) return;
    if (isMouthPiece) {
        wearer->ChangeFace(CharacterFace::wuzui);
        wearer->JiaYa = goods->object;
    } else if (!wearer->JiaYa) {
        // A smile would replace the face that goes with a mouth piece, so it is left out while one
        // is worn.
        wearer->Smile();
    }
}

void CharaTouVessel::Announce(Ref<Goods> goods, TouShiType kind) const {
    if (kind == TouShiType::hat && goods->Name() == "EarZhuTingQi") MyFlurry::LogEvent("五官科戴助听器的次数");
    // The mask is silent while firstOpen is set; CastMember::Laugh is what starts the wait that
    // clears it.
    if (kind == TouShiType::faceMask && !MyConst::Get().firstOpen) PlaySound(Sound::huanKouZhao);
    if (kind != TouShiType::eyeMask) return;

    if (IsNearLandmark(object, SceneNameType::MagicStation, "ChangeMouthPoint", kMouthCornerRadius)) {
        MyFlurry::LogEvent("牙科换嘴巴的次数");
    }
    // The tray part is hidden while the piece is worn, and PutSthOutHead shows it again.
    SetActive(goods->Child("yatuo"), false);
    // KindsOf gives eyeMask only to a TouShi, so this cast finds one.
    goods.As<TouShi>()->ShowCloseUp(false);
    if (goods->Child("ToothParent")) goods->ScaleTo(Vec3::All(kToothScale), kToothShrinkSeconds);
    Spawn(MyGlobal::Smoke_Food(), object->Position(), object);
}

void CharaTouVessel::ShowOwnHair(bool shown) const {
    const Ref<Character> wearer = Chara();
    if (!wearer) return;
    for (const char* bone : {"hair", "hair_back"}) {
        wearer->face_spine->SetSlotColor(bone, Color::White().WithAlpha(shown ? 1 : 0));
    }
}

void CharaTouVessel::PutSthInHead(Ref<Goods> inGoods) {
    // Listing an item twice would enter its kinds twice as well.
    if (Contains(hatGoodss, inGoods)) return;
    hatGoodss.push_back(inGoods);
    for (const TouShiType kind : KindsOf(inGoods)) wearTouShiType.push_back(kind);
    if (const auto headwear = inGoods.As<TouShi>()) headwear->EnableColl(true);
    if (inGoods.As<TouShi_WithBackHair>()) ShowOwnHair(false);
}

void CharaTouVessel::PutSthOutHead(Ref<Goods> outGoods) {
    std::erase(hatGoodss, outGoods);
    for (const TouShiType kind : KindsOf(outGoods)) std::erase(wearTouShiType, kind);
    KeepOutOfFullSeat(outGoods, Parent());

    const Ref<TouShi> headwear = outGoods.As<TouShi>();
    if (!headwear) return;
    headwear->EnableColl(false);
    if (headwear.As<TouShi_WithBackHair>()) ShowOwnHair(true);
    // What follows undoes the changes made for a mouth piece; other headwear is finished here.
    if (!headwear->Accepts(_MyTitleEnum::jiaya)) return;
    // The face is reset only if this very piece is the one the wearer has on record, so taking off
    // another leaves it alone.
    if (const Ref<Character> wearer = Chara(); wearer && wearer->JiaYa == headwear->object) {
        wearer->JiaYa = nullptr;
        wearer->ChangeFaceAtOnce(CharacterFace::moren);
    }
    // It is hidden while its wearer pulls a face.
    headwear->object->SetActive(true);
    SetActive(headwear->Child("yatuo"), true);
    headwear->ShowCloseUp(false);
}
