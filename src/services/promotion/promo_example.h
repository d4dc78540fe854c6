#pragma once

#include "engine/scene/component.h"

class Button;
class LoadingPromoPage;

/// Tries the promotion data and the loading screen's strip of our games: it asks for the data as it starts, and its
/// button shows the strip once the data is ready.
class LumoPromoExample : public Component {
public:
    Ref<LoadingPromoPage> loadingPage;
    /// "展示转场": shows the strip.
    Ref<Button> button;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
};
