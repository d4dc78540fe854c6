// How a rig looks: its pose, its slots and its drawing.

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/graphics/draw_list.h"
#include "engine/rig/rig.h"
#include "engine/rig/skeleton.h"
#include "engine/scene/object.h"

namespace {

void ApplyRun(const ClipRun& run, std::span<BonePose> poses) {
    if (run.clip) run.clip->Apply(run.Progress(), poses);
}

}  // namespace

// Starts from the rest pose at each call, so nothing piles up between calls, and each track works
// on the result of the tracks before it.
void Rig::Pose() const {
    State& state = Live();
    state.skeleton->Rest(state.poses);
    for (const Track& track : state.tracks) {
        const bool fading = track.current.age < track.current.fadeSeconds;
        if (fading) {
            // Both runs set out from the same poses, so the blend covers this track alone, and a
            // previous run without a clip blends from what lies beneath. With an age of 0.05 and a
            // fade of 0.2 the blend is given 0.25.
            state.fadingPoses = state.poses;
            ApplyRun(track.previous, state.fadingPoses);
        }
        ApplyRun(track.current, state.poses);
        for (int i = 0; fading && i < Count(state.poses); ++i) {
            state.poses[i] =
                state.fadingPoses[i].Towards(state.poses[i], track.current.age / track.current.fadeSeconds);
        }
    }
    state.skeleton->Place(state.poses, state.places);
}

// A picture in the pose goes before one set on the slot, and that before the bone's own. Reads the
// poses as they stand, so `Pose` has to run first.
const Sprite& Rig::PosedPicture(int bone) const {
    const int keyed = state_.poses[bone].picture;
    if (keyed != BonePose::kRestPicture) return state_.skeleton->sprites[keyed];
    const std::optional<Sprite>& chosen = state_.slots[bone].picture;
    return chosen ? *chosen : state_.skeleton->sprites[state_.skeleton->rig.bones[bone].picture];
}

Rect Rig::LocalBounds() const {
    return Live().skeleton->bounds;
}

bool Rig::MayShowIn(const Rect& view) const {
    constexpr float kReachBeyondRest = 6;
    return Bounds().Grown(kReachBeyondRest).Overlaps(view);
}

void Rig::Draw(DrawList& list) {
    Pose();
    const auto tintOf = [&](int bone) {
        const BonePose& pose = state_.poses[bone];
        return pose.color * Color(1, 1, 1, pose.alpha) * state_.slots[bone].color;
    };
    // The root is not drawn, yet its tint multiplies that of every other bone: an alpha of 0.5 on
    // both leaves 0.25.
    for (int bone = RigData::kRoot + 1; bone < Count(state_.poses); ++bone) {
        const Sprite& picture = PosedPicture(bone);
        const Color tint = tintOf(bone) * tintOf(RigData::kRoot);
        if (picture.GetTexture() && tint.a > 0) list.Add(picture, object->WorldMatrix() * state_.places[bone], tint);
    }
}

bool Rig::HasBone(std::string_view bone) const {
    return Live().skeleton->rig.FindBone(bone) >= 0;
}

std::optional<int> Rig::BoneNamed(std::string_view name) const {
    if (HasBone(name)) return state_.skeleton->rig.FindBone(name);
    LogError("{}: the rig has no bone '{}'", Label(), name);
    return std::nullopt;
}

Vec2 Rig::BonePosition(std::string_view name) const {
    const auto bone = BoneNamed(name);
    Pose();
    return object->ToWorld(bone ? state_.places[*bone].Apply(Vec2()) : Vec2());
}

bool Rig::IsBoneMirrored(std::string_view name) const {
    const auto bone = BoneNamed(name);
    Pose();
    // A scale of (-1, 1) gives a negative determinant and (-1, -1) a positive one, so two flips
    // cancel out. The object's own scale does not count, since places are in the rig's space.
    return bone && state_.places[*bone].Determinant() < 0;
}

void Rig::SetSlotColor(std::string_view name, Color tint) {
    if (const auto bone = BoneNamed(name)) state_.slots[*bone].color = tint;
}

Color Rig::SlotColor(std::string_view name) const {
    const auto bone = BoneNamed(name);
    return bone ? state_.slots[*bone].color : Color();
}

// An empty sprite still fills the slot, so it hides the bone's own picture and does not bring it
// back.
void Rig::SetSlotPicture(std::string_view name, const Sprite& picture) {
    if (const auto bone = BoneNamed(name)) state_.slots[*bone].picture = picture;
}

void Rig::SetSlotIndex(std::string_view name, int index) {
    const auto bone = BoneNamed(name);
    if (!bone) return;
    const std::vector<int>& choices = state_.skeleton->rig.bones[*bone].choices;
    if (index >= Count(choices)) return LogError("{}: the bone '{}' has no picture {}", Label(), name, index);
    // A negative index is never looked up in the choices; it blanks the slot with the "none"
    // entry.
    SetSlotPicture(name, state_.skeleton->sprites[index < 0 ? RigData::kNoPicture : choices[index]]);
}

Sprite Rig::SlotPicture(std::string_view name) const {
    const auto bone = BoneNamed(name);
    Pose();
    return bone ? PosedPicture(*bone) : Sprite();
}
