/*
 * Keeps the name of the outfit that an object wears and tells its owner when it changes.
 * ChangeClothes fires the undress event, stores the new name and then fires the dress event, so a
 * listener can clear the old look before it draws the new one. ShowPieces and ClearPieces are
 * there for such listeners: they find a child for a body part by the enum's name and set its
 * picture.
 */
#include "characters/dressing/clothes_slot.h"

#include "characters/character.h"
#include "characters/dressing/clothes_table.h"
#include "core/room_slots.h"
#include "core/rooms/landmarks.h"
#include "core/rooms/my_global.h"
#include "core/sound/sounds/characters.h"
#include "core/util/find_helper.h"
#include "services/analytics/my_flurry.h"

REGISTER(SetClothes);

namespace {

constexpr float kEmergencyRailRadius = 5, kPsychiatryRailRadius = 5.5f;

Ref<SpriteRenderer> PieceOf(Ref<Object> figure, BodyEnum part) {
    return FindHelper::FindChild<SpriteRenderer>(figure, EnumName(part));
}

void ReportDressing(Ref<Object> figure) {
    const auto isAtRailIn = [figure](SceneNameType room, float radius) {
        return IsNearLandmark(figure, room, "ChangeClothesPoint", radius);
    };
    if (isAtRailIn(SceneNameType::HugeWorld, kEmergencyRailRadius)) MyFlurry::LogEvent("急诊换装的次数");
    if (isAtRailIn(SceneNameType::Home, kPsychiatryRailRadius)) MyFlurry::LogEvent("精神科换装的次数");
}

}  // namespace

void SetClothes::Check(Problems& problems) const {
    problems.RequireChildren({"Body/HitBodyPoint"});
    const auto& table = ClothesSavePos::Instance()->DataInfo();
    // A table that could not be read passes, so its absence is not reported as a wrong outfit
    // name.
    problems.Require(!IsDressed() || !table || table->AllClothesData.contains(clothesName),
                     "there is no outfit '" + clothesName + "'");
}

void SetClothes::UndressClothes() {
    clothesName.clear();
    if (!undressClothes.HasListeners()) LogError("没有绑定脱衣方法");
    undressClothes();
}

void SetClothes::ChangeClothes(std::string outfit) {
    // Runs for an empty name too, and for the outfit already worn; listeners of the undress event
    // find clothesName already empty.
    UndressClothes();
    clothesName = outfit;
    if (!IsDressed()) return;
    if (!changeClothes.HasListeners()) return LogError("没有绑定换装方法");
    if (GetInParent<Character>()) {
        ReportDressing(object);
        PlaySound(Sound::ChangeClothes);
    }
    changeClothes(outfit);
}

void SetClothes::ShowPieces(float capeLift) {
    const auto& table = ClothesSavePos::Instance()->DataInfo();
    if (!table) return;
    const ClothesData& outfit = table->AllClothesData.at(clothesName);
    clothesType = outfit.clothesType;
    for (const auto& [part, piece] : outfit.clothesPosDic) {
        const Ref<SpriteRenderer> picture = PieceOf(object, part);
        // A part without a picture keeps the sprite it has, so pieces of an earlier outfit vanish
        // only if ClearPieces ran first.
        if (!piece.sprName.empty()) picture->sprite = MyGlobal::GetClothesSpr(piece.sprName);
        // With a capeLift of 0.2, a cape stored at y 1 goes to y 1.2; other parts ignore the lift.
        picture->object->SetLocalPosition({piece.clothesPos + Vec2(0, part == BodyEnum::Cape ? capeLift : 0), 0});
    }
}

void SetClothes::ClearPieces() {
    for (const BodyEnum part : EnumValues<BodyEnum>()) PieceOf(object, part)->sprite = {};
}
