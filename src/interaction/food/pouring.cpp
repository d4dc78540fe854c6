#include "interaction/food/pouring.h"

#include "core/sound/sounds/handling.h"
#include "core/sound/sounds/shared.h"
#include "engine/particles/particles.h"
#include "engine/tween/rotations.h"
#include "engine/tween/tween_animation.h"
#include "interaction/food/cup.h"
#include "interaction/hit_sth.h"

REGISTER(Kettle);
REGISTER(Topple);

namespace {

constexpr float kTiltSeconds = 0.2f;

}  // namespace

void Pourer::Check(Problems& problems) const {
    problems.RequireComponent<TouchItem>();
}

void Pourer::Start() {
    stream->SetEnabled(false);
    SetActive(effect, false);
    Get<TouchItem>()->MyOnTouchDown.Add(this, [this] { SetPouring(true); });
    Get<TouchItem>()->MyOnTouchUp.Add(this, [this] { SetPouring(false); });
}

void Pourer::SetPouring(bool pouring) {
    sourceItem.Stop();
    pouring_.Stop();
    stream->SetEnabled(pouring);
    SetActive(effect, pouring);
    SetTilted(pouring);
    if (!pouring) return;
    sourceItem = LoopSound(sound);
    pouring_ = Run(AddWater());
}

Routine Pourer::AddWater() {
    while (true) {
        const std::vector<Ref<Collider>> before = HitSth::_HitSthOnDrag(stream, kinds);
        co_await Seconds(holdDuration);
        const std::vector<Ref<Collider>> now = HitSth::_HitSthOnDrag(stream, kinds);
        for (const Ref<Collider>& target : before) {
            if (kinds.empty()) break;
            if (Contains(now, target)) PourOn(target);
        }
    }
}

void Kettle::Describe(Fields& fields) {
    FIELDS(waterName);
    fields("dragSoundType, foodEnums", sound, kinds);
}

void Kettle::Check(Problems& problems) const {
    Pourer::Check(problems);
    problems.RequireChildren({"WaterColl"});
}

void Kettle::Start() {
    stream = Child("WaterColl")->Get<Collider>();
    effect = Find("Waterdrops");
    Pourer::Start();
}

void Kettle::SetTilted(bool tilted) {
    const Ref<TweenAnimation> tilt = GetInChildren<TweenAnimation>();
    if (!tilt) return;
    if (tilted) {
        tilt->Restart();
    } else {
        tilt->PlayBackwards();
    }
}

void Kettle::PourOn(Ref<Collider> target) {
    const Ref<Cup> cup = target->Get<Cup>();
    if (!cup || !cup->isEmpty || !(cup->Child("drink") || cup->CanAddWater(waterName))) return;
    PlaySound(Sound::addCoffee);
    cup->ChangeCupState(waterName, waterName == "bei");
}

void Topple::Describe(Fields& fields) {
    FIELDS(dragRotateTf, DragRotate_Z, holdDuration, onHitIn);
    fields("hitEnum, soundType", kinds, sound);
}

// Water, unless it pours something else.
void Topple::Reset() {
    sound = Sound::dropWater;
}

void Topple::Check(Problems& problems) const {
    Pourer::Check(problems);
    problems.RequireChildren({"HitColl"});
}

void Topple::Start() {
    stream = Child("HitColl")->Get<Collider>();
    if (const auto drops = GetInChildren<Particles>(Hidden::Include)) effect = drops->object;
    Pourer::Start();
}

void Topple::SetTilted(bool tilted) {
    if (dragRotateTf) rotate_Tween.Replace(RotateLocal(dragRotateTf, tilted ? DragRotate_Z : 0, kTiltSeconds));
}
