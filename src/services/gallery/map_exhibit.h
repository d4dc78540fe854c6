#pragma once

#include "engine/scene/component.h"

class BigMap;
class Button;

/// Opens the map of our other games over the whole gallery, which comes back when the map closes.
class MapExhibit : public Component {
public:
    Ref<Button> open;
    Ref<BigMap> map;
    /// What the map hides while it shows: the gallery's own interface.
    Ref<Object> gallery;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
};
