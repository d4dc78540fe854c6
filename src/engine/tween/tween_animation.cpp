/*
 * Plays a tween described by a component's fields. The playing methods go through Built, which
 * makes the tween when there is none alive and otherwise returns the one it holds. Begin notes the
 * pose and colour from which each step is worked out.
 */
#include "engine/tween/tween_animation.h"

#include "engine/content/field_codecs.h"
#include "engine/content/problems.h"
#include "engine/scene/tintable.h"

REGISTER(TweenAnimation);

void TweenAnimation::Describe(Fields& fields) {
    FIELDS(move, turn, scale, alpha, color, seconds, delay, ease, loops, loopType, autoPlay, onComplete);
    OPERATION(Play);
    OPERATION(Pause);
    OPERATION(Restart);
    OPERATION(Rewind);
    OPERATION(PlayBackwards);
}

void TweenAnimation::Check(Problems& problems) const {
    problems.Require(move || turn || scale || alpha || color, "the tween changes nothing");
    problems.Require(Get<Tintable>() || !(alpha || color), "there is no picture to colour");
}

void TweenAnimation::Start() {
    if (autoPlay) Play();
}

const Tween& TweenAnimation::Built() {
    if (!tween_.IsActive()) {
        // Timing, ease and loops are read only here, while the steps read `move`, `scale` and the
        // other goals afresh each time.
        tween_ = Animate(this, seconds, [this] { return Begin(); }).Ease(ease).Delay(delay).Loops(loops, loopType);
        // Kept, so that it can restart or run backwards after its end, and paused until the
        // caller's own command follows.
        tween_.Keep().WhileShown().Pause().OnComplete(this, [this] { onComplete(); });
    }
    return tween_;
}

Stepper TweenAnimation::Begin() const {
    const Ref<Tintable> picture = Get<Tintable>();
    return [this, picture, tint = picture ? picture->color : Color(), position = object->LocalPosition().xy(),
            angle = object->LocalAngle(), size = object->LocalScale()](float share) {
        if (move) object->SetLocalXY(position + *move * share);
        if (turn) object->SetLocalAngle(angle + *turn * share);
        if (scale) object->SetLocalScale(size * Vec3(Lerp(Vec2(1, 1), *scale, share), 1));
        if (color) picture->color = Lerp(tint, *color, share);
        // Comes after the colour, so that `alpha` wins over the colour's own alpha.
        if (alpha) picture->color.a = Lerp(tint.a, *alpha, share);
    };
}
