/*
 * Shrinks goods put into the microwave and hangs steam on them as they leave. The door passes its
 * open state to the colliders of the vessel and of the last goods inside.
 */
#include "hospital/ward/microwave.h"

#include "engine/content/require_fields.h"
#include "engine/physics/collider.h"
#include "interaction/food/food.h"

REGISTER(WeiBoLu);
REGISTER(SwitchWeiBoLu);

namespace {

constexpr std::string_view kSteamName = "HotSmoke";

}  // namespace

void WeiBoLu::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(HotSmoke);
}

void WeiBoLu::Check(Problems& problems) const {
    Vessel::Check(problems);
    REQUIRE_FIELDS(HotSmoke);
}

void WeiBoLu::Start() {
    onChildAdded.Add(this, [](Ref<Goods> item) { item->ScaleTo(Vec3::All(kInsideScale), kShrinkSeconds); });
    onChildRemoved.Add(this, &WeiBoLu::Steam);
}

void WeiBoLu::Steam(Ref<Goods> item) {
    // Goods that still carry steam from an earlier visit get no second one.
    if (item->object->Find(kSteamName)) return;
    const Ref<Object> steam = Instantiate(HotSmoke, item->object);
    // Both the test above and the respawn handler find the steam by this name, so the copy must
    // bear it.
    steam->name = kSteamName;
    steam->SetLocalPosition({});
    steam->SetActive(true);
    // Respawned food is fresh again. What is not food never respawns, and the steam may have gone another way.
    if (const Ref<Food> food = item->Get<Food>()) {
        food->onFoodRebuild.Add(this, [](Ref<Food> fresh) {
            if (const Ref<Object> old = fresh->Child(kSteamName)) old->Destroy();
        });
    }
}

void SwitchWeiBoLu::Describe(Fields& fields) {
    OpenCloseShelf::Describe(fields);
    FIELDS(weiBoLu);
}

void SwitchWeiBoLu::Check(Problems& problems) const {
    OpenCloseShelf::Check(problems);
    REQUIRE_FIELDS(weiBoLu);
    problems.RequireChildren({"Opened", "Closed"});
}

void SwitchWeiBoLu::ChangeOpenClose(bool open) {
    OpenCloseShelf::ChangeOpenClose(open);
    weiBoLu->this_Coll2D()->SetEnabled(open);
    // The goods have a collider of their own, so shutting the vessel's alone would leave them
    // touchable behind the closed door.
    if (const Ref<Goods> inside = weiBoLu->GetLastGoods()) inside->this_Coll2D()->SetEnabled(open);
}
