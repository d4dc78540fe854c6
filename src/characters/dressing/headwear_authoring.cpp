/*
 * Prepares headwear that sits under a head. One component moves an existing item to the seat that
 * its head gives it, the other builds a wearable item out of a plain picture, and both remove
 * themselves when done.
 */
#include "characters/dressing/headwear_authoring.h"

#include "characters/body/head.h"
#include "characters/dressing/headwear.h"
#include "engine/graphics/sorting_group.h"
#include "engine/physics/collider.h"

REGISTER(ChangeTouShi_Edit);
REGISTER(CreateTouShiEdit, .role = Role::AuthoringAid);

namespace {

constexpr int kFrontOrder = 30, kBackHairOrder = -15;

}  // namespace

void ChangeTouShi_Edit::Start() {
    object->SetLocalPosition(GetInParent<CharaTouVessel>()->Seat(Get<TouShi>()));
    DestroyComponent();
}

void CreateTouShiEdit::Describe(Fields& fields) {
    FIELDS(isBaseEye, touShiTypes, backHair);
    fields.Operation("生成头饰", this, &CreateTouShiEdit::Generate);
}

void CreateTouShiEdit::Generate() {
    const Ref<Object> point = Object::Create("Point", isBaseEye ? Parent()->Child("GlassesPos") : Parent());
    point->SetParent(object);
    point->SetLocalZ(0);

    // A wig switches its sorting group off while worn, and these orders then count on their own:
    // 30 for the front, -15 for the back hair. Other headwear has 0 inside a group at 30.
    Get<SpriteRenderer>()->order = backHair ? kFrontOrder : 0;
    object->Add<SortingGroup>()->order = kFrontOrder;
    object->Add<Collider>();

    // Hidden meanwhile, so that the item wakes with its fields set.
    object->SetActive(false);
    Ref<TouShi> headwear;
    if (backHair) {
        const Ref<SortingGroup> group = backHair->Get<SortingGroup>();
        (group ? group->order : backHair->Get<Renderer>()->order) = kBackHairOrder;
        const Ref<TouShi_WithBackHair> wig = object->Add<TouShi_WithBackHair>();
        wig->backHair = backHair;
        headwear = wig;
    } else {
        headwear = object->Add<TouShi>();
    }
    // Comes before the fields are filled, so that its defaults cannot overwrite them.
    headwear->Reset();
    headwear->touShiTypes = touShiTypes;
    if (isBaseEye) headwear->hitTitles.push_back(_MyTitleEnum::Glasses);
    object->SetActive(true);
    DestroyComponent();
}
