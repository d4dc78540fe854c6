#pragma once

#include "interaction/vessels/seats.h"

/// The vaccination chair: whoever sits in it for the jab either bravely squeezes its eyes shut or looks glum.
class ChairYiMiao : public Chair {
public:
    void CharacterSitDown(Ref<Goods> goods, bool isSitDown) override;
};
