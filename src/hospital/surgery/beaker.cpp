/*
 * Fills, tints, pours and empties a beaker, and lets a drag feed its drink to a mouth. What it
 * holds is split in two: SetWaterColor records the colour and its id, while ChangeCupState turns
 * the full or empty state, so a filler calls both. The instrument reads the colour and id when the
 * beaker is poured into it, then empties it. The reagent tap below fills through the same two
 * calls.
 */
#include "hospital/surgery/beaker.h"

#include "core/sound/sound.h"
#include "core/sound/sounds/shared.h"
#include "engine/content/require_fields.h"
#include "engine/particles/particles.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "interaction/character_roles.h"
#include "interaction/hit_sth.h"
#include "services/analytics/my_flurry.h"

REGISTER(WK_ShaoBei);
REGISTER(Wk_YiQiJieColor);

namespace {

constexpr Color kNoLiquid{1, 1, 1, 0};
constexpr float kDripSeconds = 0.8f;

}  // namespace

void WK_ShaoBei::Describe(Fields& fields) {
    Goods::Describe(fields);
    FIELDS(ColorSlotName, ColorId, CurColor, spineObj, isEmpty, CanEat);
}

void WK_ShaoBei::Reset() {
    Goods::Reset();
    UseEverydayDefaults();
    hitTitles.push_back(_MyTitleEnum::exitVessel);
}

void WK_ShaoBei::Check(Problems& problems) const {
    Goods::Check(problems);
    REQUIRE_FIELDS(spineObj);
    problems.RequireComponent<::FoodTitle>();
    problems.RequireChildren({"point"});
}

void WK_ShaoBei::Awake() {
    Goods::Awake();
    Point = Child("point");
    _PointParticleSystem = Point->GetInChildren<Particles>(Hidden::Include);
}

void WK_ShaoBei::Start() {
    Goods::Start();
    spineObj->SetSlotColor(ColorSlotName, kNoLiquid);
}

// Runs on each drag step. Emptying right after the meal makes isEmpty true, so the next step over
// the same mouth does not feed it again.
void WK_ShaoBei::ToHitVesselOnDrag() {
    if (!isEmpty) {
        if (const Ref<ICharaMouseVessel> mouth = HitSth::_HitMouth_OnDrag(FoodTitle())) {
            // The mouth looks at the colour before the beaker is emptied.
            mouth->EatFood(this);
            ChangeCupState({});
        }
    }
    HitSth::HoverHandOrBin(this, hand_Tf);
}

void WK_ShaoBei::RebuildReset() {
    Goods::RebuildReset();
    ChangeCupState({});
}

// Only whether the name is empty counts: "water" leads to SetFull, {} to SetEmpty. The flag is set
// first, so overrides of either already see the new state.
void WK_ShaoBei::ChangeCupState(const std::string& waterName) {
    isEmpty = waterName.empty();
    if (isEmpty) {
        SetEmpty();
    } else {
        SetFull(waterName);
    }
}

void WK_ShaoBei::SetFull(const std::string&) {
    spineObj->PlayOnce("chu");
    CanEat = true;
}

// Only the look and the flags go back; ColorId and CurColor keep the last liquid's values, so
// check isEmpty before trusting them.
void WK_ShaoBei::SetEmpty() {
    spineObj->Rest();
    spineObj->SetSlotColor(ColorSlotName, kNoLiquid);
    Point->SetActive(false);
    CanEat = false;
}

void WK_ShaoBei::SetWaterColor(int originColorId, Color color, bool jiaRe) {
    ColorId = originColorId;
    CurColor = color;
    spineObj->SetSlotColor(ColorSlotName, color);
    if (!jiaRe) return;
    // Coloured before the child is switched on, so that sparkles starting with it already have the
    // potion's colour.
    if (_PointParticleSystem) _PointParticleSystem->startColor = color;
    Point->SetActive(true);
}

void WK_ShaoBei::PlaySpineAnim(const std::string& name, bool loop) const {
    // Zero times stands for an endless loop.
    spineObj->Play(name).Times(loop ? 0 : 1);
}

void Wk_YiQiJieColor::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(originColorId, color);
}

void Wk_YiQiJieColor::Check(Problems& problems) const {
    problems.RequireComponent<Collider>();
    problems.RequireChildren({"Colordrops"});
}

void Wk_YiQiJieColor::Start() {
    MyCollButton::Start();
    Colordrops = Child("Colordrops");
    Colordrops->SetActive(false);
    OnMouseClick.Add(this, [this] {
        isOpened = !isOpened;
        Colordrops->SetActive(isOpened);
    });
    Get<Collider>()->onTriggerEnter.Add(this, &Wk_YiQiJieColor::Fill);
}

void Wk_YiQiJieColor::Fill(Ref<Collider> entering) {
    const Ref<WK_ShaoBei> cup = entering->Get<WK_ShaoBei>();
    // A beaker that still holds something keeps its colour; reagents mix only in the instrument.
    if (!cup || !cup->isEmpty) return;
    MyFlurry::LogEvent("外科接试剂的次数");
    Colordrops->SetActive(true);
    After(kDripSeconds, [this] { Colordrops->SetActive(false); });
    PlaySound(Sound::addCoffee);
    cup->SetWaterColor(originColorId, color, false);
    cup->ChangeCupState("water");
}
