#pragma once

// What a character asks of the illness that it carries. The illness itself, its dial and its cure, is the hospital's.

#include "core/enums.h"

/// A patient's need, as its character sees it. It sits on the character's child "CharaNeed".
class IPatientNeed {
public:
    virtual ~IPatientNeed() = default;
    /// The face that the patient returns to: a sad one while the dial runs low.
    virtual CharacterFace RestingFace() const = 0;
    /// Shows the need's display, which is all that it takes to start the illness.
    virtual void FallIll() = 0;
    /// Shows the ghost in place of the body.
    virtual void BecomeGhost() = 0;
    /// Hides the ghost and clears the need.
    virtual void Revive() = 0;
};
