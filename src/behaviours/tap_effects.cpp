/*
 * Answers presses and taps with particles, sounds, spawned effects, toys or an analytics event.
 * The pressed effect keeps its state in `isPlay` and changes it through SetPlaying, so its
 * subclass turns holding into switching just by replacing ListenToFinger. The other props react
 * directly in the listener they add at start.
 */
#include "behaviours/tap_effects.h"

#include "core/game_object_pool.h"
#include "core/sound/sounds/props.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/physics/collider.h"
#include "interaction/toys.h"
#include "services/analytics/my_flurry.h"

REGISTER(ClickPlayEffect);
REGISTER(ClickPlayEffectSwitch);
REGISTER(ClickToCreateEffect);
REGISTER(ClickCreateDropCoin);
REGISTER(DownPlayEffect);
REGISTER(ClickPlaySound);
REGISTER(ClickCreateObj);
REGISTER(ClickCountRecord);

void ClickPlayEffect::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(par, soundType, isPlay);
}

void ClickPlayEffect::Check(Problems& problems) const {
    REQUIRE_FIELDS(par);
}

void ClickPlayEffect::Start() {
    MyCollButton::Start();
    // Applies the authored `isPlay`: a prop that is on from the start runs its particles at once,
    // but without the sound, which SetPlaying starts.
    ChangeParStates();
    ListenToFinger();
}

void ClickPlayEffect::ListenToFinger() {
    OnMouseDown_.Add(this, [this] { SetPlaying(true); });
    OnMouseUp_.Add(this, [this] { SetPlaying(false); });
}

void ClickPlayEffectSwitch::ListenToFinger() {
    OnMouseDown_.Add(this, [this] { SetPlaying(!isPlay); });
}

void ClickPlayEffect::SetPlaying(bool playing) {
    // A repeated state is dropped, so a press on an effect that already runs does not start its
    // sound a second time.
    if (isPlay == playing) return;
    isPlay = playing;
    if (isPlay) sourceItem = PlaySound(soundType);
    ChangeParStates();
}

void ClickPlayEffect::ChangeParStates() {
    if (isPlay) return par->Play();
    sourceItem.Stop();
    par->Stop();
}

void ClickToCreateEffect::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(effect, createPoint);
}

void ClickToCreateEffect::Check(Problems& problems) const {
    REQUIRE_FIELDS(effect);
}

void ClickToCreateEffect::Start() {
    MyCollButton::Start();
    OnMouseClick.Add(this, [this] { Spawn(effect, createPoint ? createPoint->Position() : clickPos_W); });
}

void DownPlayEffect::Describe(Fields& fields) {
    FIELDS(par, soundType);
}

void DownPlayEffect::Check(Problems& problems) const {
    REQUIRE_FIELDS(par);
}

void DownPlayEffect::Start() {
    const Ref<TouchItem> item = Get<TouchItem>();
    // A TouchItem brings its own press event; without one, a button is found or added, so the
    // object need not be given one by hand.
    Event<>& pressed = item ? item->MyOnTouchDown : object->GetOrAdd<MyCollButton>()->OnMouseDown_;
    pressed.Add(this, &DownPlayEffect::PlayEffect);
}

void DownPlayEffect::PlayEffect() {
    PlaySound(soundType);
    par->Play();
}

void ClickPlaySound::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(soundType, loopFlag, par, opened);
}

void ClickPlaySound::Start() {
    MyCollButton::Start();
    OnMouseClick.Add(this, &ClickPlaySound::Switch);
}

void ClickPlaySound::Switch() {
    // A prop authored as on has not sounded yet, so its first tap gives !(true && false) = true
    // and starts the sound. Once it has sounded, the next tap gives false and switches it off.
    opened = !(opened && hasSounded);
    SetActive(par, opened);
    sourceItem.Stop();
    if (!opened) return;
    sourceItem = PlaySound(soundType, loopFlag);
    hasSounded = sourceItem.IsPlaying();
}

void ClickCreateObj::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(UPans);
}

void ClickCreateObj::Check(Problems& problems) const {
    REQUIRE_FIELDS(UPans);
}

void ClickCreateObj::Start() {
    MyCollButton::Start();
    OnMouseClick.Add(this, &ClickCreateObj::DropToy);
}

void ClickCreateObj::DropToy() {
    // HitVessel is called at once so that the toy looks for a drop target from the place where it
    // appears. The templates in `UPans` need a Toys component, since the result of Get is used
    // without a test.
    Spawn(Random::Pick(UPans), object->Position(), Parent())->Get<Toys>()->HitVessel();
    PlaySound(Sound::usbDrop);
}

void ClickCountRecord::Describe(Fields& fields) {
    MyCollButton2::Describe(fields);
    FIELDS(recordName);
}

void ClickCountRecord::Check(Problems& problems) const {
    REQUIRE_FIELDS(recordName);
    problems.RequireComponent<Collider>();
}

void ClickCountRecord::Start() {
    // Counts at the press, without waiting for a completed click.
    OnMouseDown_.Add(this, [this] { MyFlurry::LogEvent(recordName); });
}
