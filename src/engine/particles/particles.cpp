/*
 * Emits, moves and draws short-lived pictures. `Begin` arms the clock and the burst; from then on
 * `LateUpdate` moves the live particles and lets `EmitDue` work out how many new ones to pass to
 * `Emit`. Positions are stored in the space that `SpaceToWorld` describes, so `Emit` converts into
 * it and `Draw` converts out of it.
 */
#include "engine/particles/particles.h"

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/content/problems.h"
#include "engine/graphics/draw_list.h"

REGISTER(Particles);

namespace {

constexpr float kSwayRadiansPerSecond = 4;
/// Drag brings a particle that is slower than this to rest.
constexpr float kRestSpeed = 0.05f;

/// Effects throw their own dice, so that a new sparkle never changes what a seed gives the game's rules.
struct EffectChance : RandomSource {};

float Between(float least, float most) {
    return PerRun<EffectChance>().Real(least, most);
}

float DrawFrom(Spread spread) {
    return Between(spread.least, spread.most);
}

int IndexBelow(int count) {
    return PerRun<EffectChance>().Int(0, count);
}

/// The values are spread evenly over the life; none means 1 throughout.
float OverLife(const std::vector<float>& values, float share) {
    if (values.empty()) return 1;
    // With the values 0, 1, 0 and a share of 0.75, `place` is 1.5 and the result lies halfway
    // between the second and third: 0.5. At a share of 1 the `min` below keeps the second index
    // inside the list.
    const int last = Count(values) - 1;
    const float place = Clamp01(share) * last;
    const int index = static_cast<int>(place);
    return Lerp(values[index], values[std::min(index + 1, last)], place - index);
}

}  // namespace

void FieldCodec<Spread>::Read(const Data& data, Spread& value) {
    const Vec2 ends = data.As<Vec2>();
    value = {ends.x, ends.y};
}

Data FieldCodec<Spread>::Write(const Spread& value) {
    return FieldCodec<Vec2>::Write({value.least, value.most});
}

void Particles::Describe(Fields& fields) {
    Renderer::Describe(fields);
    FIELDS(sprites, burst, rate, ratePerUnit, delay, simulationSpeed, duration, loop, autoPlay, world);
    FIELDS(area, radius, life, speed, size, angle, spin, direction, spread, gravity, drag, sway, align);
    FIELDS(colors, startColor, sizeOverLife, alphaOverLife);
    OPERATION(Play);
    OPERATION(Stop);
}

void Particles::Check(Problems& problems) const {
    problems.Require(!sprites.empty(), "has no sprites");
    problems.Require(rate + ratePerUnit == 0 || loop || duration > 0, "a rate needs `loop` or a `duration`");
}

void Particles::OnEnable() {
    if (autoPlay) Begin();
}

void Particles::OnDisable() {
    emitting_ = false;
    live.clear();
}

// Hidden effects are skipped here, while `Stop` and `Clear` reach them too.
void Particles::Play() {
    ForAllInChildren<Particles>(Hidden::Skip, [](Particles& effect) { effect.Begin(); });
}

void Particles::Stop() {
    ForAllInChildren<Particles>(Hidden::Include, [](Particles& effect) { effect.emitting_ = false; });
}

// Uses `OnDisable` as a plain function, for its two steps of ending the emission and emptying the
// list.
void Particles::Clear() {
    ForAllInChildren<Particles>(Hidden::Include, [](Particles& effect) { effect.OnDisable(); });
}

void Particles::Begin() {
    if (emitting_) return;
    // Nothing is emitted before the late update, so whoever started the effect can still place and tint it.
    emitting_ = burstDue_ = true;
    // The clock counts up from here, and `EmitDue` emits nothing while it is below zero.
    clock_ = -delay;
    owed_ = 0;
    // Forgets where the last run ended, so that the way from there to the new start earns no
    // particles from `ratePerUnit`.
    lastPosition_.reset();
}

void Particles::SimulateIn(Ref<Object> space) {
    // Must be read before `space_` changes. Together the two matrices rewrite the stored positions
    // so that live particles stay where they are in the world.
    const Affine oldToWorld = SpaceToWorld();
    space_ = space;
    const Affine oldToNew = SpaceToWorld().Inverse() * oldToWorld;
    for (Particle& particle : live) particle.position = oldToNew.Apply(particle.position);
}

Affine Particles::SpaceToWorld() const {
    // An object given to `SimulateIn` outranks `world`; an empty one falls back to it.
    if (space_) return space_->WorldMatrix();
    return world ? Affine() : object->WorldMatrix();
}

void Particles::LateUpdate() {
    const float seconds = Time::Delta() * simulationSpeed;
    // Moving comes before emitting, so new particles are first drawn where they were born, at age
    // 0.
    if (!live.empty()) MoveParticles(seconds);
    if (emitting_) EmitDue(seconds);
}

void Particles::MoveParticles(float seconds) {
    for (Particle& particle : live) {
        particle.age += seconds;
        // The floor of 0 matters in long frames: a drag of 5 over 0.3 seconds would give -0.5 and
        // send the particle backwards.
        particle.velocity *= std::max(0.f, 1 - drag * seconds);
        // Only without gravity, which may add less than the rest speed in a frame: 1 over 0.016
        // seconds adds 0.016, and the particle would be stopped again and again instead of
        // falling.
        if (drag > 0 && gravity == 0 && particle.velocity.Length() < kRestSpeed) particle.velocity = {};
        particle.velocity.y -= gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(live, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::EmitDue(float seconds) {
    clock_ += seconds;
    if (clock_ < 0) return;
    if (std::exchange(burstDue_, false)) Emit(std::lround(DrawFrom(burst)));

    const Vec2 position = object->XY();
    // Fractions are carried over: a rate of 30 at 60 frames a second owes 0.5 a frame, so one
    // particle comes every second frame. In the first frame of a run there is no last position,
    // and the distance is 0.
    owed_ += rate * seconds + ratePerUnit * Distance(position, lastPosition_.value_or(position));
    lastPosition_ = position;
    const int due = static_cast<int>(owed_);
    owed_ -= due;
    Emit(due);

    // A `duration` of 0 gets past this at once. Without `loop` the effect is then a single burst;
    // with it the rate runs on, and `burstDue_` stays false so that the burst does not repeat
    // every frame. A new round starts the clock at 0, so the delay is not repeated.
    if (clock_ + Time::kTolerance < duration) return;
    emitting_ = loop;
    burstDue_ = duration > 0;
    clock_ = 0;
}

void Particles::Emit(int count) {
    if (count <= 0 || sprites.empty()) return;
    const Affine toSpace = world || space_ ? SpaceToWorld().Inverse() * object->WorldMatrix() : Affine();
    // The determinant is the change in area, so its root is an average scale: 2 across and 8 up
    // give 4.
    const float magnification = std::sqrt(std::abs(toSpace.Determinant()));
    // Particles over the limit are dropped, not postponed, as `EmitDue` has already taken them off
    // `owed_`.
    for (int i = 0; i < count && Count(live) < kMostAlive; ++i) {
        const Vec2 inBox = area * Vec2{Between(-0.5f, 0.5f), Between(-0.5f, 0.5f)};
        const Vec2 outward = Vec2(1, 0).Rotated(Between(0, 360));
        // The root spreads them evenly over the disc. Half the radius covers a quarter of the
        // area, and a quarter of the draws land there; without it they would crowd the centre.
        const Vec2 inCircle = outward * radius * std::sqrt(Between(0, 1));
        const float aim = DrawFrom(direction);
        // `spread` is the whole width of the fan: 30 means up to 15 degrees to either side.
        const Vec2 heading = Vec2(1, 0).Rotated(aim + spread * Between(-0.5f, 0.5f));
        live.push_back({.position = toSpace.Apply(inBox + inCircle),
                        .velocity = toSpace.ApplyToDirection(heading * DrawFrom(speed)),
                        .life = DrawFrom(life),
                        .size = DrawFrom(size) * magnification,
                        .angle = DrawFrom(angle),
                        .spin = DrawFrom(spin),
                        .swayPhase = Between(0, 2 * kPi),
                        .color = colors.empty() ? startColor : colors[IndexBelow(Count(colors))] * startColor,
                        .sprite = IndexBelow(Count(sprites))});
    }
}

void Particles::Draw(DrawList& list) {
    const Affine toWorld = SpaceToWorld();
    for (const Particle& particle : live) {
        const float share = particle.age / particle.life;
        const float scale = particle.size * OverLife(sizeOverLife, share);
        // The sway is added for drawing only and leaves the simulated position alone.
        const float drift = sway * std::sin(particle.swayPhase + particle.age * kSwayRadiansPerSecond);
        // `Angle` counts from +x but a picture's top faces +y, hence the 90: flying straight up
        // gives a turn of 0.
        const float turn = align ? particle.velocity.Angle() - 90 : particle.angle;
        list.Add(sprites[particle.sprite],
                 toWorld * Affine::Pose(particle.position + Vec2(drift, 0), turn, {scale, scale}),
                 particle.color * Color(1, 1, 1, OverLife(alphaOverLife, share)));
    }
}
