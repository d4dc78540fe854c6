/*
 * Runs a drink sale as a chain of events and, separately, fills empty cups at a fountain. The
 * money vessel's OpenFunc makes the slots tappable, a tapped slot reports its sibling index, and
 * DrinkSale stores that index and arms the start button. The button's click has the chosen slot
 * take a drink from the pool and slide it out, while the slots shut until the money vessel opens
 * them again. When the slide ends the drink goes into the tray's vessel, and removing it from
 * there shows the money object.
 */
#include "hospital/ward/drink_machine.h"

#include "core/game_object_pool.h"
#include "core/rooms/my_global.h"
#include "core/sound/sounds/hospital.h"
#include "core/sound/sounds/interface.h"
#include "core/sound/sounds/shared.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/particles/particles.h"
#include "engine/physics/collider.h"
#include "engine/tween/moves.h"
#include "engine/tween/scales.h"
#include "engine/tween/shaped_scales.h"
#include "interaction/food/cup.h"
#include "services/analytics/my_flurry.h"

REGISTER(XSaleDrink);
REGISTER(XSaleDrinkVessel);
REGISTER(DrinkSale);
REGISTER(DrinkCollider);

namespace {

constexpr float kSlotSwell = 1.08f;
constexpr float kSlotSwellSeconds = 0.1f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kSquash = 0.6f;
constexpr float kSquashSeconds = 0.1f;

// Does nothing for a drink without a SpriteRenderer on its own object.
void SetMaskedOut(Ref<Object> drink, bool out) {
    if (const auto picture = drink->Get<SpriteRenderer>())
        picture->maskInteraction = out ? MaskInteraction::Outside : MaskInteraction::None;
}

}  // namespace

void XSaleDrink::Describe(Fields& fields) {
    FIELDS(toCreate_Obj, startLocalPos, endLocalPos, ShowIndexTip);
}

void XSaleDrink::Check(Problems& problems) const {
    REQUIRE_FIELDS(toCreate_Obj);
    problems.RequireComponent<MyCollButton>();
}

void XSaleDrink::Start() {
    collBtn = Get<MyCollButton>();
    // The slot stays dead to taps until DrinkSale::SetOpen enables it.
    collBtn->canClick = false;
    collBtn->OnMouseClick.Add(this, [this] { ShowIndexTip(object->SiblingIndex()); });
}

void XSaleDrink::ChuYinLiao() {
    // Two yoyo loops of 0.1 seconds swell the slot to 1.08 and bring it back, 0.2 seconds in all.
    Scale(this, kSlotSwell, kSlotSwellSeconds).Loops(2, Yoyo);
    CreateDrink(false);
}

// The drink is neither draggable nor touchable while it slides, so it can't be pulled away before
// it reaches the tray. The completion handler restores the collider, dragging and the mask
// setting, and only then hands the drink to the tray.
void XSaleDrink::CreateDrink(bool) {
    PlaySound(Sound::outHuoWu);
    const Ref<Object> drink = GameObjectPool::Instance()->CreateObject(toCreate_Obj, object->Position() + startLocalPos,
                                                                       object, toCreate_Obj->Angle());
    const Ref<Goods> goods = drink->Get<Goods>();
    drink->Get<Collider>()->SetEnabled(false);
    SetMaskedOut(drink, true);
    drink->SetActive(true);
    goods->SetCanDrag(false);
    MoveLocal(drink, endLocalPos, kSlideSeconds).Ease(Linear).OnComplete(this, [this, drink, goods] {
        const Ref<Object> star =
            GameObjectPool::Instance()->CreateObject(MyGlobal::StarColor_Effect(), drink->Position(), drink);
        // The star starts at the drink and moves to the "Closed" object two levels up, if there is
        // one.
        if (const Ref<Object> closed = object->Parent()->Parent()->Child("Closed"))
            star->SetPosition(closed->Position());
        drink->Get<Collider>()->SetEnabled(true);
        goods->SetCanDrag(true);
        SetMaskedOut(drink, false);
        // The tray is the target above the slot: the drink lies in it, so taking it out asks for money again.
        if (const Ref<Vessel> tray = object->Parent()->Get<Vessel>()) tray->InVessel_Rebuild(goods);
    });
}

void XSaleDrinkVessel::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(MoneyPao);
}

void XSaleDrinkVessel::Check(Problems& problems) const {
    Vessel::Check(problems);
    REQUIRE_FIELDS(MoneyPao);
}

void XSaleDrinkVessel::Start() {
    Vessel::Start();
    // The leading :: names the class MoneyPao, which the member of the same name hides here.
    onChildRemoved.Add(this, [this] { MoneyPao->Get<::MoneyPao>()->Show(); });
}

void DrinkSale::Describe(Fields& fields) {
    FIELDS(SceneLToyHint, rmbVessel, StartBtn, Opened, Closed, indexTip, Drink, drinkIndex, isPlay);
}

void DrinkSale::Check(Problems& problems) const {
    REQUIRE_FIELDS(SceneLToyHint, rmbVessel, StartBtn, Opened, Closed, indexTip, Drink);
}

// Child 0 is passed over, as are children without an XSaleDrink. The list is built afresh on each
// call, but Start subscribes just the slots present at that moment.
std::vector<Ref<XSaleDrink>> DrinkSale::Slots() const {
    std::vector<Ref<XSaleDrink>> slots;
    for (int i = 1; i < Drink->ChildCount(); ++i)
        if (const auto slot = Drink->Child(i)->Get<XSaleDrink>()) slots.push_back(slot);
    return slots;
}

void DrinkSale::Start() {
    for (const Ref<XSaleDrink>& slot : Slots()) slot->ShowIndexTip.Add(this, &DrinkSale::SetIndexTip);
    rmbVessel->OpenFunc.Add(this, &DrinkSale::SetOpen);
    StartBtn->OnMouseClick.Add(this, &DrinkSale::PlayMangHe);
}

void DrinkSale::SetOpen(bool canSelect) {
    // The money vessel is shut while a choice is pending; PlayMangHe opens it again.
    rmbVessel->SetVesselCanUse(false);
    for (const Ref<XSaleDrink>& slot : Slots()) slot->Get<MyCollButton>()->canClick = canSelect;
}

// The index is a place among Drink's children, not in the list from Slots, which lacks child 0:
// the first child slot reports 1. Tapping another slot before the start just replaces the choice.
// The marker takes the slot's x and y but keeps its own z.
void DrinkSale::SetIndexTip(int index) {
    drinkIndex = index;
    indexTip->SetActive(true);
    indexTip->SetPosition({Drink->Child(index)->XY(), indexTip->Position().z});
    isPlay = true;
    StartBtn->canClick = true;
    SceneLToyHint->SetActive(true);
}

void DrinkSale::PlayMangHe() {
    rmbVessel->SetVesselCanUse(true);
    SceneLToyHint->SetActive(false);
    // The money vessel is opened and the hint hidden even when no drink is chosen. Clearing isPlay
    // before the drink is made means one choice yields one drink, however often this runs.
    if (!isPlay) return;
    isPlay = false;
    StartBtn->canClick = false;
    indexTip->SetActive(false);
    Sequence(this).Append(ScaleY(StartBtn, kSquash, kSquashSeconds)).Append(ScaleY(StartBtn, 1, kSquashSeconds));
    Drink->Child(drinkIndex)->Get<XSaleDrink>()->ChuYinLiao();
    for (const Ref<XSaleDrink>& slot : Slots()) slot->Get<MyCollButton>()->canClick = false;
    Opened->SetActive(true);
    Closed->SetActive(false);
}

void DrinkCollider::Describe(Fields& fields) {
    FIELDS(drinkColor, particle);
}

void DrinkCollider::Check(Problems& problems) const {
    REQUIRE_FIELDS(particle);
    problems.RequireComponent<Collider>();
}

void DrinkCollider::Start() {
    Get<Collider>()->onTriggerEnter.Add(this, &DrinkCollider::Fill);
}

// Reacts only to a cup that is marked empty and has a "water_water" child; anything else passes
// without sound, particles or a logged event. The colour is set before the cup changes state, so
// the water already has it by then.
void DrinkCollider::Fill(Ref<Collider> entering) {
    const Ref<Cup> cup = entering->Get<Cup>();
    if (!cup || !cup->isEmpty) return;
    const Ref<Object> water = cup->object->Child("water_water");
    if (!water) return;
    MyFlurry::LogEvent("病房接饮料的次数");
    water->Get<SpriteRenderer>()->color = drinkColor;
    PlaySound(Sound::addCoffee);
    cup->ChangeCupState("water", true);
    particle->Play();
}
