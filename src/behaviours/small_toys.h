#pragma once

#include "core/enums.h"
#include "interaction/food/food.h"
#include "interaction/toys.h"

/// A toy that says how small it gets in a `VesselGoodsScale`.
class ToysScale : public Toys {
public:
    float ToyScale = 0.7f;

    void Describe(Fields& fields) override;
};

/// Food that carries the same figure, which no drop target reads.
class FoodScale : public Food {
public:
    float ToyScale = 0.7f;

    void Describe(Fields& fields) override;
};

/// A prosthesis.
class ToysJiaZhi : public Toys {
public:
    /// Its x scale on a left limb, and its angle on the shelf.
    int InitLeftScaleX = 1;
    int InitPutRotationZ = 0;

    void Describe(Fields& fields) override;
};

/// A squeaky chicken. Throwing one away puts it back in stock.
class JianJiaoChicken : public Toys {
public:
    void Start() override;
};

/// A toy that first looks for one kind of drop target right under its "originPoint".
class Toy_CustomOriginPoint : public Toys {
public:
    _MyTitleEnum specialVesselType = _MyTitleEnum::ground;
    Ref<Object> originPoint;

    void Describe(Fields& fields) override;
    void Loaded() override;
    void Start() override;
    using Toys::HitVessel;
    void HitVessel() override;
};

/// Marks a hand in a template, and does nothing.
class BR_hand : public Component {};

/// Makes a fresh copy of a game for each visit to its room.
class LittleGame : public Component {
public:
    Template game_Obj;
    SceneNameType thisSceneType = kNoRoom;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Awake() override;

private:
    Ref<Object> go;
};
