#pragma once

#include <map>

#include "interaction/toys.h"
#include "interaction/vessel.h"

/// A coat, hat or collar for a pet. Loose it shows its own picture; worn, the pet's rig draws it in one of its slots.
class PetCloth : public Toys {
public:
    /// The slots of a pet's rig that clothes go in.
    static constexpr std::string_view kBody = "yifu", kHead = "toushi", kCollar = "quan";

    /// The slot that it dresses: `kBody`, `kHead` or `kCollar`.
    std::string slotName;
    /// The picture that the pet's slot shows while it is worn.
    std::string attName;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;

    /// The name of its own picture, which says where it hangs on a rack.
    std::string_view PictureName() const;
};

/// A peg of the clothes rail: each coat hangs from it at a place of its own, wherever it was let go.
class PetClothVes : public Vessel {
public:
    /// Where each coat's foot hangs, by the name of its picture, in the rail's drawing units.
    std::map<std::string, Vec2, std::less<>> yifuJsonPos;

    void Reset() override;
    bool CanInVessel(Ref<Goods> inGoods) override;
    using Vessel::InVessel;
    void HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) override;

    /// In the peg's own space.
    static Vec3 HangingPlace(Vec2 drawn);
};
