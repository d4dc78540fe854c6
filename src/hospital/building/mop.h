#pragma once

#include "interaction/toys.h"

/// A mop that wipes away the puddles ("Yue") it is dragged over: each shrinks away with a sound.
class SaoBa : public Toys {
public:
    static constexpr float kShrinkSeconds = 0.5f;

    void DragMove() override;

private:
    void Wipe(Ref<Object> puddle);

    /// What is shrinking now, so that a puddle is wiped once however long the mop rubs it.
    std::vector<Ref<Object>> wiping;
};
