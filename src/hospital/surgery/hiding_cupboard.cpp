/*
 * Registers a vessel that has its cupboard's switch close the doors whenever goods are added, with
 * each override running its `Vessel` counterpart first.
 */
#include "hospital/surgery/hiding_cupboard.h"

#include "behaviours/cabinets.h"
#include "engine/content/require_fields.h"

REGISTER(Wk_GuiZiChara);

void Wk_GuiZiChara::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(GuiZiSwitch);
}

void Wk_GuiZiChara::Check(Problems& problems) const {
    Vessel::Check(problems);
    REQUIRE_FIELDS(GuiZiSwitch);
}

void Wk_GuiZiChara::Start() {
    Vessel::Start();
    onChildAdded.Add(this, [this](Ref<Goods>) { GuiZiSwitch->ChangeOpenClose(false, false); });
}
