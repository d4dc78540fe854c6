/*
 * Shows falling flakes while fish food is inside the trigger area and keeps one rustling sound for
 * both kinds. The enter and exit handlers both ask FlakesOf which flakes belong to the collider,
 * then pass them to Show, which also decides about the sound.
 */
#include "hospital/psychiatry/fish_food.h"

#include "core/sound/sounds/shared.h"
#include "engine/content/require_fields.h"
#include "engine/physics/collider.h"
#include "interaction/food/food_title.h"
#include "services/analytics/my_flurry.h"

REGISTER(YuShiCollider);

void YuShiCollider::Describe(Fields& fields) {
    FIELDS(YuShi_1, YuShi_2);
}

void YuShiCollider::Check(Problems& problems) const {
    REQUIRE_FIELDS(YuShi_1, YuShi_2);
    problems.RequireComponent<Collider>();
}

void YuShiCollider::Start() {
    SetActive(YuShi_1, false);
    SetActive(YuShi_2, false);
    const Ref<Collider> area = Get<Collider>();
    area->onTriggerEnter.Add(this, [this](Ref<Collider> entering) {
        const Ref<Object> flakes = FlakesOf(entering);
        if (!flakes) return;
        MyFlurry::LogEvent("精神科喂鱼的次数");
        Show(flakes, true);
    });
    area->onTriggerExit.Add(this, [this](Ref<Collider> leaving) {
        if (const Ref<Object> flakes = FlakesOf(leaving)) Show(flakes, false);
    });
}

void YuShiCollider::Show(Ref<Object> flakes, bool shown) {
    SetActive(flakes, shown);
    // Read after the change above, so it counts the flakes just switched. If both kinds fall and
    // one is taken away, the other keeps the sound going.
    const bool falling = YuShi_1->IsActive() || YuShi_2->IsActive();
    if (falling && !shaking_) shaking_ = LoopSound(Sound::saYuShi);
    if (!falling) shaking_.Stop();
}

Ref<Object> YuShiCollider::FlakesOf(Ref<Collider> food) const {
    const Ref<FoodTitle> title = food->Get<FoodTitle>();
    // Anything without a food title, or with another name, gives an empty reference, which both
    // handlers take as nothing to do.
    if (!title) return {};
    if (title->foodName == "Yushi1") return YuShi_1;
    if (title->foodName == "Yushi2") return YuShi_2;
    return {};
}
