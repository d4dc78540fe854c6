/*
 * Sinks each added food and turns the soup to its colour. Cook locks the food, records the colour
 * at once and leaves soup, steam and food to follow on timers. The food is trashed when its
 * shrinking ends.
 */
#include "hospital/psychiatry/soup_pot.h"

#include "engine/content/require_fields.h"
#include "engine/particles/particles.h"
#include "engine/tween/colours.h"
#include "interaction/food/food.h"

REGISTER(ColorSoupVessel);

void ColorSoupVessel::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(hotSmokePart, soup_SR, soupColor);
}

void ColorSoupVessel::Check(Problems& problems) const {
    Vessel::Check(problems);
    REQUIRE_FIELDS(soup_SR);
}

void ColorSoupVessel::Start() {
    soup_SR->color = soupColor;
    onChildAdded.Add(this, &ColorSoupVessel::Cook);
}

void ColorSoupVessel::Cook(Ref<Goods> item) {
    item->SetCanDrag(false);
    for (const Ref<Food>& food : item->GetAllInChildren<Food>(Hidden::Include)) food->SetCanDrag(false);

    const Ref<FoodTitle> title = item->Get<FoodTitle>();
    // A food with no colour of its own reads as black, and leaves the soup as it is.
    const Color colour = title ? title->FoodColor() : Color::Black();
    if (colour != Color::Black()) {
        // Set before the tint, so a reader gets the new colour 1.3 seconds before the soup has
        // fully turned.
        soupColor = colour;
        // The callback reads soupColor when it fires, so after two quick foods the steam takes the
        // later colour.
        After(kTurnSeconds, [this] {
            if (hotSmokePart) hotSmokePart->startColor = soupColor;
        });
        turning_.Replace(Tint(soup_SR, soupColor, kTurnSeconds).Delay(kTurnDelay));
    }
    item->ScaleTo({}, kTurnSeconds).Delay(kTurnDelay).OnComplete(this, [item] { item->onInTrash(); });
}
