/*
 * Start fills the box, ties GetGift to the tap and hides the contents, so the box begins closed.
 * GetGift swaps the closed look for the open one and turns off the box's collider, sprite and
 * component; FoodRebuildFin turns them on again. The way back starts from the food: its
 * onRebuildFin leads through SetToys to FoodRebuildFin, so the box can be opened again.
 */
#include "areas/pet_area/food_box.h"

#include "core/game_object_pool.h"
#include "core/rooms/my_global.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"

REGISTER(ClickPetFood);

void ClickPetFood::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(isYU, GiftBox, isRandom);
    OPERATION(FoodRebuildFin);
}

void ClickPetFood::Check(Problems& problems) const {
    problems.RequireChildren({"Opened", "Closed"});
    problems.RequireComponent<Collider>();
    if (isYU) problems.RequireChildren({"Closed/Show"});
    if (isRandom) problems.Require(GiftBox && GiftBox->ChildCount() > 0, "a box filled at random needs its foods");
}

void ClickPetFood::Awake() {
    opened_Obj = Find("Opened");
    closed_Obj = Find("Closed");
}

void ClickPetFood::Start() {
    MyCollButton::Start();
    // The copy must be in "Opened" before the contents are hidden and the loop below looks for
    // goods, or it would be neither hidden nor brought back.
    if (isRandom) RandomGift();
    OnMouseClick.Add(this, &ClickPetFood::GetGift);
    HideContents();
    for (const Ref<Object>& child : opened_Obj->Children()) {
        if (const Ref<Goods> item = child->Get<Goods>()) CloseOverWhenBack(item);
    }
}

void ClickPetFood::RandomGift() {
    // The upper bound is left out: three foods give the index 0, 1 or 2. Check asks for at least
    // one child, so the range is not empty.
    const Ref<Object> model = GiftBox->Child(Random::Int(0, GiftBox->ChildCount()));
    Spawn(MyGlobal::SmokeChara_Effect(), object->Position(), object);
    const Ref<Object> gift = model->Copy(opened_Obj);
    gift->SetPosition(object->Position());
    gift->SetLocalScale(1);
    gift->SetActive(true);
}

void ClickPetFood::GetGift() {
    isOpened = true;
    closed_Obj->SetActive(false);
    Spawn(Template::Load("Effect/Smoke"), closed_Obj->Position(), object);
    opened_Obj->SetActive(true);
    Get<Collider>()->SetEnabled(false);
    if (const Ref<SpriteRenderer> look = Get<SpriteRenderer>()) look->SetEnabled(false);
    SetEnabled(false);
    // HideContents switched off the children one by one, so showing their parent alone would leave
    // the box looking empty.
    for (const Ref<Object>& child : opened_Obj->ChildList()) child->SetActive(true);
    if (isYU) closed_Obj->Child("Show")->SetActive(false);
}

void ClickPetFood::FoodRebuildFin() {
    isOpened = false;
    closed_Obj->SetActive(true);
    opened_Obj->SetActive(false);
    Get<Collider>()->SetEnabled(true);
    if (const Ref<SpriteRenderer> look = Get<SpriteRenderer>()) look->SetEnabled(true);
    SetEnabled(true);
    HideContents();
}

void ClickPetFood::SetToys(Ref<Goods> inGoods) {
    inGoods->object->SetParent(opened_Obj);
    // This is a local position, so it comes after the change of parent: zero then means the origin
    // of "Opened", wherever the item was before.
    inGoods->object->SetLocalPosition({});
    HideContents();
}

void ClickPetFood::HideContents() const {
    for (const Ref<Object>& child : opened_Obj->ChildList()) child->SetActive(false);
}

// A box would otherwise feed once a run: the food grows back where it started, in the open box, and nothing would
// close the box over it.
void ClickPetFood::CloseOverWhenBack(Ref<Goods> item) {
    item->onRebuildFin.Add(this, [this, item] {
        SetToys(item);
        FoodRebuildFin();
    });
}
