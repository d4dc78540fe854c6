#pragma once

#include "interaction/touch_item.h"

/// A robot part that lies hidden in the building, sparkling, while the record still has it to be searched for. One
/// touch collects it: it grows in a burst of light and flies as a star to the editor button of its floor.
class JqrPartCollectInScene : public TouchItem {
public:
    /// The part it gives, a key of the record's part states.
    std::string PartName;
    bool canCollect = true;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    virtual void TMouseDown();
    void CreateHintObj();

private:
    Routine FlyToEditButton();
    Vec3 Middle() const;

    Ref<Object> hintObj;
};
