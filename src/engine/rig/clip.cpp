/*
 * Evaluates keyed curves into bone poses and blends one pose into another. A clip applies its
 * curves in order to the poses it is handed, each writing one channel of one bone, so a later
 * curve on the same channel wins.
 */
#include "engine/rig/clip.h"

#include <algorithm>

// Pictures cannot blend, so the other's shows at once, even at weight 0.
BonePose BonePose::Towards(const BonePose& other, float weight) const {
    return {.shift = Lerp(shift, other.shift, weight),
            .turn = turn + DeltaAngle(turn, other.turn) * weight,
            .scale = Lerp(scale, other.scale, weight),
            .alpha = Lerp(alpha, other.alpha, weight),
            .color = Lerp(color, other.color, weight),
            .picture = other.picture};
}

void Curve::Apply(float progress, BonePose& pose) const {
    // Lag delays the curve and wraps round: with lag 0.25, progress 0.5 reads time 0.25 and
    // progress 0.1 reads 0.85.
    const float time = progress < lag ? progress - lag + 1 : progress - lag;
    // Needs at least one key, in rising order. Before the first key and after the last, both ends
    // are that same key, which holds its value.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& from = next == keys.begin() ? *next : next[-1];
    const Key& to = next == keys.end() ? from : *next;
    const float share = Eased(to.easing, InverseLerp(from.time, to.time, time));
    const float number = Lerp(from.number, to.number, share);

    switch (channel) {
        case BoneChannel::x: pose.shift.x = number; break;
        case BoneChannel::y: pose.shift.y = number; break;
        case BoneChannel::turn: pose.turn = number; break;
        case BoneChannel::scale: pose.scale = {number, number}; break;
        case BoneChannel::scaleX: pose.scale.x = number; break;
        case BoneChannel::scaleY: pose.scale.y = number; break;
        // An easing may overshoot its ends, which alpha and the colour share must not.
        case BoneChannel::alpha: pose.alpha = Clamp01(number); break;
        case BoneChannel::color: pose.color = Lerp(from.color, to.color, Clamp01(share)); break;
        // The earlier key's index holds until the next key's time is reached.
        case BoneChannel::picture: pose.picture = static_cast<int>(from.number); break;
    }
}

void Clip::Apply(float progress, std::span<BonePose> poses) const {
    // The span must reach as far as the highest bone index in the curves.
    for (const Curve& curve : curves) curve.Apply(progress, poses[curve.bone]);
}
