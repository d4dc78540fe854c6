/*
 * A garment carries the slot and picture that a pet's rig needs, while its own loose picture
 * decides where it hangs. A peg takes body garments alone, looks the picture up in its table and
 * glides the garment to the place found there.
 */
#include "areas/pet_area/pet_clothes.h"

#include "engine/graphics/sprite_renderer.h"

REGISTER(PetCloth);
REGISTER(PetClothVes);

namespace {

constexpr float kHangSeconds = 0.2f;
/// From the rail's drawing units to a peg's own space.
constexpr float kDrawnScale = 0.01f;
constexpr Vec2 kDrawnOrigin{-4.7715f, 2.3623f};

}  // namespace

void PetCloth::Describe(Fields& fields) {
    Toys::Describe(fields);
    FIELDS(slotName, attName);
}

void PetCloth::Check(Problems& problems) const {
    Toys::Check(problems);
    // Animal_Ctrl::ChangeYiFuSlot ignores other slot names, so a misspelt one would never be
    // coloured or cleared.
    problems.Require(slotName == kBody || slotName == kHead || slotName == kCollar,
                     "a pet's clothes go in the slot yifu, toushi or quan");
    problems.Require(!attName.empty(), "needs the picture that the pet wears");
    problems.RequireComponent<SpriteRenderer>();
}

std::string_view PetCloth::PictureName() const {
    const Ref<SpriteRenderer> picture = Get<SpriteRenderer>();
    return picture ? picture->sprite.Id() : std::string_view();
}

void PetClothVes::Reset() {
    Vessel::Reset();
    yifuJsonPos = {{"xzyc_03", {479.76f, -294.55f}}, {"xzyc_04", {478.61f, -296.82f}}, {"xzyc_05", {481.56f, -308.45f}},
                   {"xzyc_06", {478.91f, -292.91f}}, {"xzyc_07", {477.15f, -305.93f}}, {"xzyc_08", {478.73f, -312.01f}},
                   {"xzyc_09", {479.27f, -309.09f}}, {"xzyc_10", {463.69f, -300.23f}}};
}

bool PetClothVes::CanInVessel(Ref<Goods> inGoods) {
    const Ref<PetCloth> cloth = inGoods->Get<PetCloth>();
    // The null test comes first, since goods of other kinds have no PetCloth. HowDoInVessel counts
    // on this check and uses the component untested.
    return cloth && cloth->slotName == PetCloth::kBody && Vessel::CanInVessel(inGoods);
}

Vec3 PetClothVes::HangingPlace(Vec2 drawn) {
    // For "xzyc_03", {479.76, -294.55} becomes {4.7976, -2.9455}, and adding the origin gives
    // {0.0261, -0.5832}.
    return {drawn * kDrawnScale + kDrawnOrigin, 0};
}

void PetClothVes::HowDoInVessel(Ref<Goods> inGoods, Vec3) {
    const auto place = yifuJsonPos.find(inGoods->Get<PetCloth>()->PictureName());
    // A coat whose picture is not in the table gets no move from here.
    if (place == yifuJsonPos.end()) return;
    inGoods->KillMoves();
    inGoods->MoveLocalTo(HangingPlace(place->second), kHangSeconds);
}
