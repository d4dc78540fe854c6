#pragma once

#include "core/enums.h"
#include "engine/engine.h"

/// On headwear that a template places under a head: puts it in its worn pose at once, so that it is not seen to land.
class ChangeTouShi_Edit : public Component {
public:
    void Start() override;
};

/// An authoring aid: turns a plain picture, posed as it is worn under a head, into headwear.
class CreateTouShiEdit : public Component {
public:
    /// It hangs between the eyes, not on the crown.
    bool isBaseEye = false;
    std::vector<TouShiType> touShiTypes;
    Ref<Object> backHair;

    void Describe(Fields& fields) override;
    void Generate();
};
