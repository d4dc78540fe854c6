/*
 * Places characters and items on chairs, beds and ropes, and switches a character's pose to suit.
 * Handlers that Start adds to onChildAdded and onChildRemoved drive sitting, sleeping and letting
 * go of the rope, while HowDoInVessel does the moving on beds and ropes. The hanging pose is set
 * during that move instead.
 */
#include "interaction/vessels/seats.h"

#include "core/sound/sounds/handling.h"
#include "engine/base/random.h"
#include "engine/graphics/sorting_group.h"
#include "engine/tween/shaped_scales.h"
#include "interaction/hit_sth.h"
#include "interaction/tap_target.h"

REGISTER(Chair);
REGISTER(Bed_Vessel);
REGISTER(Vessel_Rope);

namespace {

constexpr float kLieDownSeconds = 0.3f;
constexpr float kQuiltSeconds = 0.5f;
constexpr int kFirstSnoreChances = 39, kSnoreChances = 99;

/// How a hanging character leans away from the rope.
constexpr float kHangTilt = 22, kHangAside = 0.15f;

}  // namespace

void SetSeated(Ref<Goods> goods, bool isSitDown) {
    const Ref<IChara> character = goods->Get<IChara>();
    if (!character) return;
    if (isSitDown) {
        character->SitDown();
    } else {
        character->ResetLimbsRotate();
    }
}

void Chair::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(sound);
}

void Chair::Reset() {
    Mytitle = _MyTitleEnum::chair;
    UseSinglePlaceDefaults();
}

void Chair::Loaded() {
    if (!GetInParent<SortingGroup>()) object->Add<SortingGroup>();
}

void Chair::Start() {
    onChildAdded.Add(this, [this](Ref<Goods> goods) { CharacterSitDown(goods, true); });
    onChildRemoved.Add(this, [this](Ref<Goods> goods) { CharacterSitDown(goods, false); });
}

bool Chair::CanInVessel(Ref<Goods> inGoods) {
    // The sitter matters only when the chair is full: a cup is then refused if a character sits
    // there, while a second character goes on to the base check.
    const Ref<Goods> sitter = itemCount == maxCount ? GetLastGoods() : nullptr;
    if (sitter && sitter->Get<IChara>() && !inGoods->Get<IChara>()) return false;
    return Vessel::CanInVessel(inGoods);
}

void Chair::CharacterSitDown(Ref<Goods> goods, bool isSitDown) {
    if (!isSitDown && goods->Get<IChara>()) PlaySound(sound);
    SetSeated(goods, isSitDown);
}

void Bed_Vessel::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(isPlayAudio, quilt, openScale, isOpened);
}

void Bed_Vessel::Reset() {
    Mytitle = _MyTitleEnum::justCharacter;
    UseSinglePlaceDefaults();
}

void Bed_Vessel::Check(Problems& problems) const {
    Vessel::Check(problems);
    problems.Require(bool(GetInParent<SortingGroup>()), "a bed needs a sorting group");
    // Start uses the button without a test once there is a quilt.
    if (quilt) problems.RequireComponent<MyCollButton>();
}

void Bed_Vessel::Start() {
    z_Particle = Find("Z_Particle");
    onChildAdded.Add(this, [this](Ref<Goods> sleeper) { SetAsleep(sleeper, true); });
    onChildRemoved.Add(this, [this](Ref<Goods> sleeper) { SetAsleep(sleeper, false); });
    // The sleep handlers are already in place here, so a bed without a quilt still puts its
    // sleeper to sleep.
    if (!quilt) return;
    myCollButton = Get<MyCollButton>();
    myCollButton->OnMouseClick.Add(this, &Bed_Vessel::ToggleQuilt);
}

void LayInBed(Ref<Vessel> bed, Ref<Goods> inGoods) {
    // A point count other than 1 lays the item at the bed's own origin, at angle 0.
    const bool hasPoint = bed->pointCount == 1;
    const Vec3 place = hasPoint ? bed->Child(0)->LocalPosition() : Vec3();
    inGoods->KillMoves();
    inGoods->MoveLocalTo(place.xy(), kLieDownSeconds).OnComplete(bed, [bed, inGoods] {
        bed->onChildAddedFin(inGoods);
    });
    inGoods->TurnLocalTo(hasPoint ? bed->Child(0)->LocalAngle() : 0, kLieDownSeconds);
    HitSth::SortingGoods(bed, place, inGoods);
}

void Bed_Vessel::HowDoInVessel(Ref<Goods> inGoods, Vec3) {
    LayInBed(this, inGoods);
}

void Bed_Vessel::SetAsleep(Ref<Goods> sleeper, bool asleep) {
    // Runs on both arrival and leaving, so an old snore ends before a new one can start.
    sourceItem.Stop();
    if (asleep && isPlayAudio) {
        // A draw of 38 picks the first snore and 39 the second, which is thus the likelier.
        const bool first = Random::Int(0, kSnoreChances) < kFirstSnoreChances;
        sourceItem = LoopSound(first ? Sound::randomDaHuLu1 : Sound::randomDaHuLu2);
    }
    SetActive(z_Particle, asleep);
    if (const Ref<IChara> character = sleeper->Get<IChara>()) character->SetAsleep(asleep);
}

void Bed_Vessel::ToggleQuilt() {
    isOpened = !isOpened;
    // Taps are shut out for the 0.5 s of the fold, so two scale tweens can't compete over the
    // quilt.
    myCollButton->canClick = false;
    Scale(quilt, isOpened ? openScale : Vec2(1, 1), kQuiltSeconds).OnComplete(this, [this] {
        myCollButton->canClick = true;
    });
}

void Vessel_Rope::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(duration);
}

void Vessel_Rope::Reset() {
    Mytitle = _MyTitleEnum::justCharacter;
    onlyInclude = true;
    pointCount = 2;
    putInEase = Easing::Unset;
}

void Vessel_Rope::Start() {
    onChildRemoved.Add(this, &Vessel_Rope::BackBan);
}

bool Vessel_Rope::CanInVessel(Ref<Goods> inGoods) {
    // HowDoInVessel calls Hang without a test, so it relies on this refusal of anything unjointed.
    return inGoods->Get<IJointedChara>() && Vessel::CanInVessel(inGoods);
}

void Vessel_Rope::HowDoInVessel(Ref<Goods> inGoods, Vec3) {
    const Vec3 top = Child(0)->LocalPosition(), bottom = Child(1)->LocalPosition();
    const Vec3 place = inGoods->object->LocalPosition();
    const bool isLeftOfRope = place.x < top.x;
    // An item at x -0.4 beside a top at x 0 gets side -1: it moves to x -0.15 and turns to +22.
    // Its height is clamped, so with the bottom at -1 and the top at 2, a y of 3 becomes 2.
    const float side = isLeftOfRope ? -1 : 1;

    inGoods->KillMoves();
    inGoods->object->SetLocalZ(top.z);
    inGoods->MoveLocalTo({side * kHangAside, Clamp(place.y, bottom.y, top.y)}, duration);
    inGoods->TurnLocalTo(-side * kHangTilt, duration);
    inGoods->Get<IJointedChara>()->Hang(isLeftOfRope, duration);
}

void Vessel_Rope::BackBan(Ref<Goods> chara) {
    if (const Ref<IJointedChara> climber = chara->Get<IJointedChara>()) climber->StopHanging();
}
