#pragma once

#include "engine/scene/component.h"

/// Shows a part of the room, such as a tap target, only while the view that holds this is shown.
class ShownWithView : public Component {
public:
    Ref<Object> inRoom;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void OnEnable() override { inRoom->SetActive(true); }
    void OnDisable() override { inRoom->SetActive(false); }
};
