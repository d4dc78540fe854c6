#include "interaction/food/pouring.h"

#include <cmath>

#include "core/sound/sounds/handling.h"
#include "core/sound/sounds/shared.h"
#include "engine/particles/particles.h"
#include "engine/physics/physics.h"
#include "engine/tween/rotations.h"
#include "engine/tween/tween_animation.h"
#include "interaction/food/cup.h"
#include "interaction/ground_line.h"
#include "interaction/hit_sth.h"

REGISTER(Kettle);
REGISTER(Topple);

namespace {

constexpr float kTiltSeconds = 0.2f;
/// The shortest stream, from a spout held down on the floor.
constexpr float kThinnestStream = 0.05f;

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
    streamLength_ = stream->size.y;
    drops_ = GetInChildren<Particles>(Hidden::Include);
    if (drops_) effect = drops_->object;
    Pourer::Start();
}

void Topple::Update() {
    if (!drops_ || !stream->IsEnabled()) return;
    // Down through the whole floor, which stands for its depth too, so that what stands at its front is under the
    // spout as much as what stands at its back. Where there is no floor, as far as the template's stream reaches.
    const Vec2 spout = drops_->object->XY();
    const float scale = std::abs(stream->object->WorldScale().y);
    float floorTop = spout.y - streamLength_ * scale, bottom = floorTop;
    for (const RayHit& hit : Physics::Raycast(spout, Physics::kDown)) {
        if (!MyGroundLine::IsFloor(hit.collider)) continue;
        floorTop = std::min(spout.y, hit.point.y);
        bottom = hit.collider->Bounds().min.y;
        break;
    }
    const float height = std::max(spout.y - bottom, kThinnestStream);
    stream->object->SetXY({spout.x, spout.y - height / 2});
    stream->offset = {};
    stream->size.y = height / scale;

    // The drops end on the highest target in the stream, or else on the floor.
    float landY = -INFINITY;
    for (const Ref<Collider>& target : HitSth::_HitSthOnDrag(stream, kinds))
        landY = std::max(landY, std::min(spout.y, target->Bounds().max.y));
    const float seconds = FallSeconds(spout.y - (landY > -INFINITY ? landY : floorTop));
    drops_->life = {seconds, seconds};
}

float Topple::FallSeconds(float height) const {
    // The middle drop leaves the spout along the middle of its spread, turned and scaled as the spout is.
    const float direction = (drops_->direction.least + drops_->direction.most) / 2;
    const float speed = (drops_->speed.least + drops_->speed.most) / 2;
    const float down = -drops_->object->WorldMatrix().ApplyToDirection(Vec2(1, 0).Rotated(direction) * speed).y;
    const float gravity = drops_->gravity;
    if (gravity <= 0) return height / std::max(down, kThinnestStream);
    // height = down t + gravity t^2 / 2
    return (-down + std::sqrt(down * down + 2 * gravity * height)) / gravity;
}

void Topple::SetTilted(bool tilted) {
    if (dragRotateTf) rotate_Tween.Replace(RotateLocal(dragRotateTf, tilted ? DragRotate_Z : 0, kTiltSeconds));
}
