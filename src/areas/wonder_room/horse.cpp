/*
 * Moves a horse between lying, standing and walking by the clips of its rig, and lets a mouth eat
 * food under a rainbow. A tap plays a change of pose with taps off; the end of that clip reaches
 * HorseUACFin, which starts the matching idle clip and gives taps back. A rider's coming and going
 * switch the clip too, and during the ride a routine puts the saddle on its bone every frame.
 * HorseMouth works apart from this, closing its collider while a meal and its rainbow last.
 */
#include "areas/wonder_room/horse.h"

#include "core/game_object_pool.h"
#include "core/rooms/my_global.h"
#include "core/sound/audio_source_item.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/shared.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "engine/tween/shaped_scales.h"
#include "interaction/goods.h"

REGISTER(DG_Horse);
REGISTER(HorseMouth);

namespace {

/// In front of the horse, so that a rider sits on it.
constexpr float kSeatZ = -0.1f;
constexpr const char* kFitRoutine = "fit";
constexpr float kRainbowAfter = 0.3f, kRainbowGrowSeconds = 4, kRainbowStays = 5, kRainbowShrinkSeconds = 0.1f;
constexpr float kIntoMouthSeconds = 0.2f;

}  // namespace

void DG_Horse::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(horseSitVessel, fitBoneName, hd, dun_hd, dun, qi, zou, isStandUp);
    OPERATION(ChangeHorseState);
}

void DG_Horse::Check(Problems& problems) const {
    problems.Require(horseSitVessel && !fitBoneName.empty(), "needs its saddle and the bone it follows");
    if (const auto rig = object->GetInChildren<Rig>(Hidden::Include)) {
        rig->RequireClips(problems, {hd, dun_hd, dun, qi, zou});
        // An empty name has already been reported above, so it passes here rather than bring a
        // second message.
        problems.Require(fitBoneName.empty() || rig->HasBone(fitBoneName), "its rig lacks the saddle's bone");
    } else {
        problems.Add("needs a rig");
    }
}

void DG_Horse::Start() {
    MyCollButton::Start();
    horseUAC = object->GetInChildren<Rig>(Hidden::Include);
    horseUAC->onComplete.Add(this, &DG_Horse::HorseUACFin);
    OnMouseClick.Add(this, &DG_Horse::OnClick);
    // The new parent comes first, because the depth set next is local to it.
    horseSitVessel->object->SetParent(horseUAC->object);
    horseSitVessel->object->SetLocalZ(kSeatZ);
    horseSitVessel->onChildAdded.Add(this, &DG_Horse::RiderOn);
    horseSitVessel->onChildRemoved.Add(this, &DG_Horse::RiderOff);
    FitCharaPos();
}

void DG_Horse::OnEnable() {
    // Hiding the horse stopped the saddle's following; a rider who stayed on needs it again.
    if (horseSitVessel && horseSitVessel->itemCount > 0) Run(FitCharaPosIE(), kFitRoutine);
}

// Sets isStandUp when the clip starts, not when it ends, so it names the pose the horse is heading
// for. Playing the clip once lets it end; HorseUACFin relies on that end to give taps back.
void DG_Horse::ChangeHorseState(bool standUp) {
    canClick = false;
    isStandUp = standUp;
    horseUAC->Play(standUp ? qi : dun).Times(1);
}

void DG_Horse::FitCharaPos() {
    const Vec2 bone = horseUAC->BonePosition(fitBoneName);
    // Only x and y follow the bone. The saddle keeps its own depth, which holds the rider in front
    // of the horse.
    horseSitVessel->object->SetPosition({bone, horseSitVessel->object->Position().z});
}

void DG_Horse::PlayWalkSound(bool isPlay) {
    if (isPlay && walkSourceItem) walkSourceItem.Item()->object->SetParent(object);
}

void DG_Horse::OnClick() {
    if (!canClick) return;
    ChangeHorseState(!isStandUp);
    // Asked for by names that are no sound of the game, so the horse stays silent.
    PlaySound(ParseEnum<SoundType>(fmt::format("clickHorse{}", Random::Int(1, 3))).value_or(kNoSound));
}

void DG_Horse::HorseUACFin(const std::string& clip) {
    // Done at the end of any clip, so an empty saddle, which no routine moves, is also brought
    // back to the bone after a change of pose.
    FitCharaPos();
    if (clip == qi) {
        horseUAC->Play(hd);
        canClick = true;
    } else if (clip == dun) {
        horseUAC->Play(dun_hd);
        canClick = true;
    }
}

Routine DG_Horse::FitCharaPosIE() {
    // Has no end of its own: RiderOff stops it by name, and hiding the horse stops it as well.
    while (true) {
        FitCharaPos();
        co_await NextFrame();
    }
}

void DG_Horse::RiderOn(Ref<Goods>) {
    // Comes before the check of `zou`, since a rider has to follow the bone even on a horse
    // without a walking clip.
    Run(FitCharaPosIE(), kFitRoutine);
    if (zou.empty()) return;
    horseUAC->Play(zou);
    PlayWalkSound(true);
    isStandUp = true;
    // The walk has replaced a lying down or standing up, whose end would have given taps back.
    canClick = true;
}

void DG_Horse::RiderOff(Ref<Goods>) {
    StopRoutine(kFitRoutine);
    if (zou.empty()) return;
    // Leaves the horse standing whatever came before: one that was mounted lying down, or tapped
    // down during the ride, does not go back to lying.
    horseUAC->Play(hd);
    isStandUp = true;
    canClick = true;
}

void HorseMouth::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(CaiHong);
    OPERATION(Complete);
}

void HorseMouth::Reset() {
    Mytitle = _MyTitleEnum::food;
    pointCount = 1;
}

void HorseMouth::Check(Problems& problems) const {
    Vessel::Check(problems);
    problems.Require(CaiHong && !object->ChildList().empty(), "needs its rainbow and the point where food goes in");
    problems.RequireComponent<Collider>();
}

void HorseMouth::HowDoInVessel(Ref<Goods> food, Vec3) {
    // Closed first, so that no second food is taken during the meal. Counted from the drop, the
    // food is eaten at 0.2 s, the rainbow starts to grow at 0.3 s and is full at 4.3 s, and the
    // mouth opens again at 9.3 s.
    this_Coll2D()->SetEnabled(false);
    CaiHong->SetActive(true);
    After(kRainbowAfter, [this] { GrowRainbow(); });
    food->SetCanDrag(false);
    food->MoveLocalTo(Child(0)->LocalPosition(), kIntoMouthSeconds).OnComplete(this, [this, food] { Eat(food); });
}

void HorseMouth::GrowRainbow() {
    caihong_tween.Replace(
        ScaleY(CaiHong, 1, kRainbowGrowSeconds).Ease(OutQuad).OnComplete(this, &HorseMouth::Complete));
}

void HorseMouth::Eat(Ref<Goods> food) {
    PlaySound(Sound::eatFood2);
    Spawn(MyGlobal::Smoke_Food(), Child(0)->Position());
    food->RebuildAndInVessel();
}

void HorseMouth::Complete() {
    After(kRainbowStays, [this] {
        this_Coll2D()->SetEnabled(true);
        caihong_tween.Replace(ScaleY(CaiHong, 0, kRainbowShrinkSeconds));
        CaiHong->SetActive(false);
    });
}
