#pragma once

#include "interaction/toys.h"

class Text;

/// A toy thermometer: held against an ordinary character it beeps and shows a body temperature, at most once a second.
class WenDuJi : public Toys {
public:
    static constexpr float kLowest = 35.5f, kHighest = 42;
    static constexpr float kRestSeconds = 1;

    void Check(Problems& problems) const override;
    void Start() override;
    void DragMove() override;

private:
    bool TouchesOrdinaryCharacter() const;

    /// A reading was just taken.
    bool compound = false;
    /// The display, the child "text".
    Ref<Text> dushu;
};
