#pragma once

#include "interaction/vessels/seats.h"

class Particles;

/// The toilet: it seats one character, and flushes when the character gets up.
class MaTong : public Chair {
public:
    /// Optional: what rises from the bowl as it flushes.
    Ref<Particles> flush;

    void Describe(Fields& fields) override;
    void Reset() override;
    void CharacterSitDown(Ref<Goods> goods, bool isSitDown) override;
};
