/*
 * Hides one of the rider's legs once it has been added to the seat and shows it again on removal,
 * through two handlers that Start attaches to the seat's child events.
 */
#include "characters/riding_seat.h"

#include "characters/character.h"

REGISTER(Chair_RideHorse);

void Chair_RideHorse::Describe(Fields& fields) {
    Chair::Describe(fields);
    FIELDS(hideLegName);
}

void Chair_RideHorse::Start() {
    Chair::Start();
    onChildAddedFin.Add(this, &Chair_RideHorse::BackScene);
    onChildRemoved.Add(this, &Chair_RideHorse::BackBan);
}

void Chair_RideHorse::ShowFarLeg(Ref<Goods> rider, bool shown) const {
    const Ref<Character> character = rider.As<Character>();
    // A ghost's legs are hidden with the rest of it.
    if (character && character->Child("Body")->IsActive()) SetActive(character->Find(hideLegName), shown);
}
