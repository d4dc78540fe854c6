#pragma once

#include <array>
#include <vector>

#include "core/sound/sound_type.h"
#include "engine/base/named_enum.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/routine.h"
#include "interaction/vessel.h"
#include "quest/shuffle_bag.h"

class Particles;
class Rig;

/// The furnace of the magic corner: a piece of ore dropped in is fired, goes back where it came from, and leaves a
/// little doll of its colour behind. Each doll picture of a colour comes out once before any comes out again.
class DM_BurnOre : public Component {
public:
    NESTED_ENUM(OreColorType, silver, gold, cyan, purple);
    static constexpr int kColours = 4;
    using DollPictures = std::array<std::vector<Sprite>, kColours>;

    Ref<Vessel> oreVessel;
    Ref<Rig> dragonUAC;
    Ref<Object> fireEffect;
    Template modelDoll;
    /// Every doll picture; a picture's place in this list is the doll's saved identity. Its name's second part
    /// (split at "_") is its colour: "doll_gold_1".
    std::vector<Sprite> allDollSprs;
    SoundType burnSound = kNoSound, dollSound = kNoSound;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    const DollPictures& AllDollsDic();
    /// The next picture from the colour's shuffle bag, refilled when it runs out; empty when the colour has none.
    Sprite GetDollSpr_Random(OreColorType colorType);
    /// A doll showing the picture, made from `modelDoll` under `parent`, its box standing on the picture's pivot.
    Ref<Goods> MakeDoll(const Sprite& picture, Vec3 position, Ref<Object> parent) const;
    /// The picture's place in `allDollSprs`, or -1.
    int DollIndex(const Sprite& picture) const;

private:
    void StartBurnOre(Ref<Goods> item);
    /// Keeps the fire on the furnace's bone, every frame.
    Routine FitFireToBone();

    Ref<Particles> fireEmission;
    float fireStartRate = 0;
    DollPictures dollsDic_;
    std::array<ShuffleBag<Sprite>, kColours> bags_;
    RoutineHandle fitPosCoro;
};

/// A piece of ore of one colour.
class DM_Ore : public Component {
public:
    DM_BurnOre::OreColorType colorType = DM_BurnOre::OreColorType::silver;

    void Describe(Fields& fields) override;
};
