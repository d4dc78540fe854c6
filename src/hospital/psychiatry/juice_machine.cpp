/*
 * Turns a dropped fruit into the juice shown by the machine and its jug. HowDoInVessel passes the
 * fruit's type to ChangeJuice, which finds the matching entry of juiceInfos and repaints both. The
 * entry is remembered, so a jug that lands later is filled through the same ChangeJuiceKettle.
 */
#include "hospital/psychiatry/juice_machine.h"

#include "core/game_object_pool.h"
#include "core/rooms/my_global.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/particles/particles.h"
#include "interaction/food/food.h"
#include "interaction/food/pouring.h"

REGISTER(JuiceFruit);
REGISTER(JuiceMachine);

void JuiceFruit::Reset() {
    // A food that already accepts the title is left alone, so the title is not listed twice.
    if (const Ref<Food> food = Get<Food>(); food && !food->Accepts(_MyTitleEnum::juiceFruit)) {
        food->hitTitles.push_back(_MyTitleEnum::juiceFruit);
    }
}

void JuiceMachine::JuiceInfo::Describe(Fields& fields) {
    FIELDS(juiceFruitType, mechineJuiceSpr, kettleJuiceSpr, juiceColor);
}

void JuiceMachine::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(juiceSR, juiceKettleVessel, nowJuiceType, juiceInfos);
}

void JuiceMachine::Check(Problems& problems) const {
    Vessel::Check(problems);
    REQUIRE_FIELDS(juiceSR, juiceKettleVessel);
    // ChangeJuice returns silently when it finds no entry, which would leave nowJuiceInfo null
    // from the start.
    if (std::ranges::none_of(juiceInfos, [this](const JuiceInfo& info) { return info.juiceFruitType == nowJuiceType; }))
        problems.Add("juiceInfos has no entry for the juice it starts with");
}

void JuiceMachine::Start() {
    // True skips the puff, since no fruit has been pressed yet.
    ChangeJuice(nowJuiceType, true);
    juiceKettleVessel->onChildAddedFin.Add(this, [this](Ref<Goods> jug) {
        if (nowJuiceInfo) ChangeJuiceKettle(jug, *nowJuiceInfo);
    });
}

void JuiceMachine::HowDoInVessel(Ref<Goods> inGoods, Vec3 /*dropPos*/) {
    Puff();
    inGoods->RebuildAndInVessel();
    if (const Ref<JuiceFruit> fruit = inGoods->Get<JuiceFruit>()) ChangeJuice(fruit->juiceFruitType, false);
}

void JuiceMachine::ChangeJuice(JuiceFruitType type, bool isInit) {
    if (!isInit) Puff();
    const auto info = std::ranges::find(juiceInfos, type, &JuiceInfo::juiceFruitType);
    // A type without an entry leaves the machine, the jug and nowJuiceType as they were.
    if (info == juiceInfos.end()) return;
    nowJuiceType = type;
    // This points into juiceInfos, so the vector must not grow or be replaced afterwards.
    nowJuiceInfo = &*info;
    juiceSR->sprite = info->mechineJuiceSpr;
    if (const Ref<Goods> jug = juiceKettleVessel->Contents().empty() ? nullptr : juiceKettleVessel->Contents().back())
        ChangeJuiceKettle(jug, *info);
}

void JuiceMachine::ChangeJuiceKettle(Ref<Goods> jug, const JuiceInfo& info) {
    const Ref<Object> body = jug->Child("Kettle");
    // Without a "Kettle" child nothing changes, not even waterName; the parts looked up below are
    // optional one by one.
    if (!body) return;
    if (const Ref<SpriteRenderer> look = body->Get<SpriteRenderer>()) look->sprite = info.kettleJuiceSpr;
    if (const Ref<Object> drops = body->Find("Waterdrops")) {
        if (const Ref<Particles> particles = drops->Get<Particles>()) particles->startColor = info.juiceColor;
    }
    if (const Ref<Kettle> kettle = jug->Get<Kettle>()) kettle->waterName = EnumName(info.juiceFruitType);
}

void JuiceMachine::Puff() const {
    Spawn(MyGlobal::Smoke_Food(), object->Position(), MyGlobal::Instance()->ActiveScene_Tf());
}
