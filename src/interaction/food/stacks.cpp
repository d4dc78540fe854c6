/*
 * Piles food in two ways: the burger keeps the real pieces as its children, while a stack of
 * layers keeps only their pictures and lets each item respawn. In both, `nextFoodY` is where the
 * next one goes, and `Grow` changes it together with the colliders. Emptying can therefore undo
 * the whole growth with one call, from the difference to the starting height.
 */
#include "interaction/food/stacks.h"

#include "core/game_object_pool.h"
#include "core/rooms/my_global.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/handling.h"
#include "engine/graphics/sorting_group.h"
#include "engine/physics/collider.h"
#include "interaction/food/cut_food.h"
#include "interaction/hit_sth.h"

REGISTER(PileVessel_Ham);
REGISTER(StackFood_FoodItem);
REGISTER(StackFood_StackTarget);

namespace {

constexpr int kLayersOrder = 5;

/// Makes a box taller, or shorter, at its top.
void Heighten(Ref<Collider> box, float height) {
    // The centre rises by half the growth, so the bottom stays put: a box of height 1 at offset 0
    // reaches from -0.5 to 0.5, and 0.2 more makes it reach from -0.5 to 0.7.
    box->size.y += height;
    box->offset.y += height / 2;
}

}  // namespace

void PileVessel_Ham::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(nextFoodY, stackMoveY, foodUpItem);
}

void PileVessel_Ham::Reset() {
    Mytitle = _MyTitleEnum::cutFood;
    canOverride = false;
    onlyInclude = true;
}

void PileVessel_Ham::Awake() {
    hamFoodCut = GetInParent<Food_Cut>();
    startNextFoodY = nextFoodY;
    if (foodUpItem) foodUpStartLocalY = foodUpItem->LocalPosition().y;
    onChildRemoved.Add(this, &PileVessel_Ham::Unstack);
}

void PileVessel_Ham::HowDoInVessel(Ref<Goods> inGoods, Vec3) {
    const Ref<Food_Cut> piece = inGoods.As<Food_Cut>();
    StackFood(piece);
    // What lay on the piece follows after the piece itself, so it comes to lie above it here.
    for (const Ref<Goods>& topping : piece->pileVessel->Contents()) {
        topping->OutVessel(true);
        InVessel(topping);
    }
    piece->Puff(MyGlobal::Smoke_Food());
}

void PileVessel_Ham::StackFood(Ref<Food_Cut> inFoodCut) {
    inFoodCut->KillMoves();
    inFoodCut->SetCanDrag(false);
    // Its own pile is out of use while it lies in this one; `Unstack` turns it on again.
    inFoodCut->pileVessel->SetVesselCanUse(false);
    inFoodCut->SetThisSortingOrder(++nowStackCount);
    inFoodCut->object->SetLocalPosition({0, nextFoodY, 0});
    Grow(stackMoveY);
    // Placed after `Grow`, so it rests at the height of the next piece: from 0 with steps of 0.1,
    // the first piece lies at 0 and the top rises by 0.1.
    if (foodUpItem) foodUpItem->SetLocalY(foodUpStartLocalY + nextFoodY);
}

void PileVessel_Ham::Unstack(Ref<Goods> piece) {
    piece->SetCanDrag(true);
    piece.As<Food_Cut>()->pileVessel->SetVesselCanUse(true);
    // While pieces remain the pile keeps its height. The last one to go takes it all back: after
    // three steps of 0.1 `Grow` receives -0.3.
    if (itemCount > 0) return;

    nowStackCount = 0;
    Grow(startNextFoodY - nextFoodY);
    if (foodUpItem) foodUpItem->SetLocalY(foodUpStartLocalY);
}

void PileVessel_Ham::Grow(float height) {
    nextFoodY += height;
    Heighten(hamFoodCut->this_Coll2D(), height);
    Heighten(this_Coll2D(), height);
}

void StackFood_FoodItem::Describe(Fields& fields) {
    Food::Describe(fields);
    FIELDS(stackedFoodSpr, stackedMoveY);
}

bool StackFood_FoodItem::ComplateFood() {
    return HitSth::_StackFood(this, MyGlobal::Smoke_Food());
}

void StackFood_StackTarget::Describe(Fields& fields) {
    Food::Describe(fields);
    FIELDS(nextFoodY);
}

void StackFood_StackTarget::Check(Problems& problems) const {
    Food::Check(problems);
    problems.RequireChildren({"UpFood"});
}

void StackFood_StackTarget::Start() {
    Food::Start();
    top_ = Child("UpFood");
    topStartY_ = top_->LocalPosition().y;
    startNextFoodY = nextFoodY;
    layers_ = Child("StackedFoodPar");
    if (layers_) return;
    layers_ = Object::Create("StackedFoodPar", object);
    // Within the group the layers sort by their count, but against other pictures they all stand
    // at this one order, however many there are.
    layers_->Add<SortingGroup>()->order = kLayersOrder;
}

void StackFood_StackTarget::ToStack(Ref<StackFood_FoodItem> foodItem, const Template& foodEffect) {
    const Ref<Object> layer = Object::Create("Food" + std::to_string(++nowStackCount), layers_);
    const Ref<SpriteRenderer> picture = layer->Add<SpriteRenderer>();
    picture->sprite = foodItem->stackedFoodSpr;
    picture->order = nowStackCount;
    layer->SetLocalY(nextFoodY);
    // Set before `Grow`, so the top goes to the height of this layer: from 0 with layers of 0.2,
    // the first leaves it in place and the second lifts it by 0.2.
    top_->SetLocalY(topStartY_ + nextFoodY);
    Grow(foodItem->stackedMoveY);

    PlaySound(Sound::compoundFood);
    Spawn(foodEffect, {layer->XY(), kDragZ}, MyGlobal::Instance()->ActiveScene_Tf());
    foodItem->RebuildAndInVessel();
}

void StackFood_StackTarget::RebuildAndInVessel() {
    Food::RebuildAndInVessel();
    for (const Ref<Object>& layer : layers_->Children()) layer->Destroy();
    nowStackCount = 0;
    Grow(startNextFoodY - nextFoodY);
    top_->SetLocalY(topStartY_);
}

void StackFood_StackTarget::Grow(float height) {
    nextFoodY += height;
    Heighten(this_Coll2D(), height);
}
