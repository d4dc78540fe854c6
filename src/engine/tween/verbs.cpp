/*
 * Builds the tweens that move, scale, turn, colour and wobble things in the scene. The moves and
 * scales read and write through TweenPose, which hands a reader and a writer to TweenProperty;
 * that blends from the value it read to the target and writes the target itself at share 1. Turns,
 * relative moves and wobbles give Animate a begin function instead, which captures the starting
 * state and returns a step function taking the share of the way done. Vibrating tweens go back to
 * the captured state, so they set offsets from it and do not add them up.
 */
#include "engine/tween/axis_moves.h"
#include "engine/tween/colours.h"
#include "engine/tween/grow_and_shrink.h"
#include "engine/tween/local_axis_moves.h"
#include "engine/tween/moves.h"
#include "engine/tween/numbers.h"
#include "engine/tween/rotations.h"
#include "engine/tween/scales.h"
#include "engine/tween/shaped_scales.h"
#include "engine/tween/wobbles.h"

namespace {

using Reader = Vec3 (Object::*)() const;

/// Throws at the call, where the fault is, when the target is missing.
Owner Existing(Moved object) {
    // The dereference does the check, so the seemingly idle `&*` has to stay.
    return &*object;
}

/// Tweens what `pick` takes out of a vector of the pose.
template <class T, class Pick, class Write>
Tween TweenPose(Moved object, Reader read, Pick pick, T to, float seconds, Write write) {
    // std::invoke lets `pick` be a data member, a member function or std::identity, and `write` a
    // setter or a lambda that takes the object. MoveX, for example, reads Position(), picks `x`
    // from it and calls SetX.
    return TweenProperty(
        Existing(object), [=] { return std::invoke(pick, std::invoke(read, *object)); }, to, seconds,
        [=](T value) { std::invoke(write, *object, value); });
}

// Callers name T themselves: it cannot be deduced from a lambda passed for the plain function
// pointer `merge`.
template <class T, class Pick>
Tween TweenScale(Moved object, Pick pick, T to, float seconds, Vec3 (*merge)(Vec3 scale, T part)) {
    // The scale is read afresh at each step and only the tweened part replaced, so ScaleX and
    // ScaleY can run on one object together without undoing each other.
    return TweenPose(object, &Object::LocalScale, pick, to, seconds,
                     [merge](Object& scaled, T part) { scaled.SetLocalScale(merge(scaled.LocalScale(), part)); });
}

// Counts back from the target, so share 1 gives exactly `to`. From 350 to 10 the short way is 20:
// the steps run from 10 - 20 = -10, the same direction as 350, up to 10. The angles written can
// therefore lie outside a single turn.
Tween Turn(Moved object, float (Object::*read)() const, void (Object::*write)(float), float to, float seconds) {
    return Animate(Existing(object), seconds, [=] {
        const float turn = DeltaAngle(std::invoke(read, *object), to);
        return [=](float share) { std::invoke(write, *object, to - turn * (1 - share)); };
    });
}

/// Swings between 1 and -1, dying away to exactly 0 at both ends.
float Wobble(float share, float swings) {
    // A swing is half a sine wave. The floor of 2 gives even a brief wobble one move to each side:
    // 10 swings a second for 0.1 seconds would make 1, and becomes 2. A quarter of the way through
    // those 2 the sine is 1 and the result 0.75.
    return share >= 1 ? 0 : std::sin(share * std::max(2.f, swings) * kPi) * (1 - share);
}

}  // namespace

Tween Move(Moved object, Vec3 to, float seconds) {
    return TweenPose(object, &Object::Position, std::identity(), to, seconds, &Object::SetPosition);
}

Tween Move(Moved object, Vec2 to, float seconds) {
    return TweenPose(object, &Object::Position, &Vec3::xy, to, seconds, &Object::SetXY);
}

Tween MoveX(Moved object, float to, float seconds) {
    return TweenPose(object, &Object::Position, &Vec3::x, to, seconds, &Object::SetX);
}

Tween MoveY(Moved object, float to, float seconds) {
    return TweenPose(object, &Object::Position, &Vec3::y, to, seconds, &Object::SetY);
}

Tween MoveZ(Moved object, float to, float seconds) {
    return TweenPose(object, &Object::Position, &Vec3::z, to, seconds, &Object::SetZ);
}

Tween MoveLocal(Moved object, Vec3 to, float seconds) {
    return TweenPose(object, &Object::LocalPosition, std::identity(), to, seconds, &Object::SetLocalPosition);
}

Tween MoveLocal(Moved object, Vec2 to, float seconds) {
    return TweenPose(object, &Object::LocalPosition, &Vec3::xy, to, seconds, &Object::SetLocalXY);
}

Tween MoveLocalBy(Moved object, Vec3 by, float seconds) {
    return Animate(Existing(object), seconds, [=] {
        // Each step adds only what it has gained on the last, so other moves of the object are kept.
        return [=, moved = 0.f](float share) mutable {
            // With shares 0.25 and then 0.6, a move by 10 adds 2.5 and then 3.5. A share that
            // falls again gives a negative step, so the sum still matches the share.
            object->SetLocalPosition(object->LocalPosition() + by * (share - moved));
            moved = share;
        };
    });
}

Tween MoveLocalX(Moved object, float to, float seconds) {
    return TweenPose(object, &Object::LocalPosition, &Vec3::x, to, seconds, &Object::SetLocalX);
}

Tween MoveLocalY(Moved object, float to, float seconds) {
    return TweenPose(object, &Object::LocalPosition, &Vec3::y, to, seconds, &Object::SetLocalY);
}

Tween MoveLocalZ(Moved object, float to, float seconds) {
    return TweenPose(object, &Object::LocalPosition, &Vec3::z, to, seconds, &Object::SetLocalZ);
}

Tween Scale(Moved object, Vec3 to, float seconds) {
    return TweenScale<Vec3>(object, std::identity(), to, seconds, [](Vec3, Vec3 all) { return all; });
}

Tween Scale(Moved object, Vec2 to, float seconds) {
    return TweenScale<Vec2>(object, &Vec3::xy, to, seconds, [](Vec3 scale, Vec2 xy) { return Vec3(xy, scale.z); });
}

Tween Scale(Moved object, float to, float seconds) {
    // Sets z as well, unlike the Vec2 form, which keeps the z it finds.
    return Scale(object, Vec3::All(to), seconds);
}

Tween GrowIn(Moved object, float seconds) {
    // Starts from whatever scale the object has; nothing here sets it to 0 first.
    return Scale(object, 1, seconds);
}

Tween ShrinkAway(Moved object, float seconds) {
    // Leaves the object active at scale 0; hiding or destroying it is up to the caller.
    return Scale(object, 0, seconds);
}

Tween ScaleX(Moved object, float to, float seconds) {
    return TweenScale<float>(object, &Vec3::x, to, seconds, [](Vec3 s, float x) { return Vec3(x, s.y, s.z); });
}

Tween ScaleY(Moved object, float to, float seconds) {
    return TweenScale<float>(object, &Vec3::y, to, seconds, [](Vec3 s, float y) { return Vec3(s.x, y, s.z); });
}

Tween Rotate(Moved object, float to, float seconds) {
    return Turn(object, &Object::Angle, &Object::SetAngle, to, seconds);
}

Tween RotateLocal(Moved object, float to, float seconds) {
    return Turn(object, &Object::LocalAngle, &Object::SetLocalAngle, to, seconds);
}

Tween RotateBy(Moved object, float degrees, float seconds) {
    // Does not go through Turn, whose short way round would reduce 720 degrees to no turn at all.
    // Each step sets an angle counted from the one found at the start.
    return Animate(Existing(object), seconds, [=] {
        return [=, from = object->LocalAngle()](float share) { object->SetLocalAngle(from + degrees * share); };
    });
}

Tween Fade(Tinted target, float alpha, float seconds) {
    // The owner has to be an Entity, which Tintable alone does not give, hence the cast across; on
    // a target that is no Entity it throws std::bad_cast here. Only alpha is written, so the other
    // channels stay free to change.
    return TweenProperty(
        &dynamic_cast<Entity&>(*target), [=] { return target->color.a; }, alpha, seconds,
        [=](float value) { target->color.a = value; });
}

// Writes the whole colour, alpha included, so a Fade running on the same target would compete with
// it.
Tween Tint(Tinted target, Color to, float seconds) {
    return TweenProperty(
        &dynamic_cast<Entity&>(*target), [=] { return target->color; }, to, seconds,
        [=](Color value) { target->color = value; });
}

Tween Shake(Moved object, Vec2 strength, float seconds, float vibrato) {
    constexpr float kVerticalPace = 1.3f;  // out of step with x, or the shake would be a slanted line
    const auto begin = [=, swings = vibrato * seconds] {
        return [=, rest = object->LocalPosition().xy()](float share) {
            // Set from `rest`, so the shake ends where it began, but other changes to x and y are
            // overwritten while it runs. At 10 swings a second for half a second, x makes 5 swings
            // and y 6.5.
            object->SetLocalXY(rest + strength * Vec2(Wobble(share, swings), Wobble(share, swings * kVerticalPace)));
        };
    };
    // Wobble dies away by itself, and `vibrato` is a true rate only while the share grows evenly,
    // so the easing must be linear.
    return Animate(Existing(object), seconds, begin).Ease(Linear);
}

Tween PunchScale(Moved object, Vec2 punch, float seconds, float vibrato) {
    const auto begin = [=] {
        return [=, rest = object->LocalScale()](float share) {
            // The first swing goes the way of `punch`, and z keeps its resting scale. With a scale
            // of 1, a punch of 0.2 and 2 swings, a quarter of the way through gives 1 + 0.2 * 0.75
            // = 1.15.
            object->SetLocalScale(rest + Vec3(punch, 0) * Wobble(share, vibrato * seconds));
        };
    };
    return Animate(Existing(object), seconds, begin).Ease(Linear);
}

Tween PunchAngle(Moved object, float degrees, float seconds, float vibrato) {
    const auto begin = [=] {
        return [=, rest = object->LocalAngle()](float share) {
            // The sign of `degrees` decides which way it tips first.
            object->SetLocalAngle(rest + degrees * Wobble(share, vibrato * seconds));
        };
    };
    return Animate(Existing(object), seconds, begin).Ease(Linear);
}

Tween TweenValue(Owner owner, float from, float to, float seconds, PooledFunction<void(float)> write) {
    // The start is the given number, wrapped as a reader so that TweenProperty can serve here too.
    return TweenProperty(
        owner, [from] { return from; }, to, seconds, std::move(write));
}
