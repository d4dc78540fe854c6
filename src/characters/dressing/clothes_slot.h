#pragma once

#include "core/enums.h"
#include "engine/engine.h"

/// The outfit that a character, a stand or a hanger wears. Its owner does the drawing, from the two events.
class SetClothes : public Component {
public:
    /// A key of the clothes table; empty when undressed.
    std::string clothesName;
    /// While false, loose clothes pass it by.
    bool canUse = true;
    ::clothesType clothesType = ::clothesType::normal;
    Event<> undressClothes;
    Event<std::string> changeClothes;

    void Describe(Fields& fields) override { FIELDS(clothesName, canUse); }
    void Check(Problems& problems) const override;

    void UndressClothes();
    /// An empty name only undresses.
    void ChangeClothes(std::string outfit);
    bool IsDressed() const { return !clothesName.empty(); }
    /// What loose clothes must be brought near.
    Ref<Object> forHitPoint() const { return Child("Body/HitBodyPoint"); }

    /// For owners with a child for each `BodyEnum`: shows the outfit on those children, or takes it off them.
    void ShowPieces(float capeLift);
    void ClearPieces();
};
