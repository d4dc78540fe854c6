#pragma once

#include "engine/scene/component.h"

/// Four panels that fly in from the corners, one after the other.
class Comic : public Component {
public:
    Ref<Object> OneTf, TwoTf, ThreeTf, FourTf;

    void Describe(Fields& fields) override;
    void Start() override { RunEvenHidden(Play()); }

private:
    Routine Play();
    virtual void HandOver() = 0;
};

/// The opening comic on the title screen, which leads into the hospital.
class OPAnim : public Comic {
    void HandOver() override;
};

/// The same comic inside the hospital. The tray, touch and the interface are to be off until it ends.
class UnlockAnim : public Comic {
    void HandOver() override;
};
