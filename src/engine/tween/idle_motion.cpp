/*
 * Lays a sine wave over an object's angle, height and scale by applying only what the wave changed
 * since the last frame, so that what others do to the pose stays. Start takes the phase from the
 * object's position, and each Update moves it on.
 */
#include "engine/tween/idle_motion.h"

#include "engine/base/time.h"
#include "engine/content/field_codecs.h"

REGISTER(IdleMotion);
REGISTER_SHORTHAND("sway", "IdleMotion", "sway");
REGISTER_SHORTHAND("bob", "IdleMotion", "bob");
REGISTER_SHORTHAND("pulse", "IdleMotion", "pulse");
REGISTER_SHORTHAND("spin", "IdleMotion", "spin");

void IdleMotion::Describe(Fields& fields) {
    FIELDS(sway, bob, pulse, spin, period);
}

void IdleMotion::Start() {
    constexpr Vec2 kDegreesPerUnit(137, 83);
    phase_ = Dot(object->XY(), kDegreesPerUnit);
}

void IdleMotion::Update() {
    phase_ = WrapAngle(phase_ + 360 * Time::Delta() / period);
    const float wave = std::sin(ToRadians(phase_));
    const float change = wave - std::exchange(wave_, wave);

    if (sway != 0 || spin != 0) object->SetLocalAngle(object->LocalAngle() + sway * change + spin * Time::Delta());
    if (bob != 0) object->SetLocalY(object->LocalPosition().y + bob * change);
    if (pulse != 1) {
        const float swell = Lerp(1.f, pulse, (wave + 1) / 2);
        // Scales multiply, so this is a ratio: with a pulse of 1.2, a wave going from 0 to 1 takes
        // the swell from 1.1 to 1.2, a growth of about 1.09.
        const float growth = swell / std::exchange(swell_, swell);
        object->SetLocalScale(object->LocalScale() * Vec3(growth, growth, 1));
    }
}
