#pragma once

#include "interaction/vessel.h"

class OpenCloseShelf_Coll;

/// The inside of a cupboard that shuts its doors on whoever is put in it.
class Wk_GuiZiChara : public Vessel {
public:
    Ref<OpenCloseShelf_Coll> GuiZiSwitch;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
};
