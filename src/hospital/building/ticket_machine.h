#pragma once

#include "behaviours/paper_dispenser.h"

/// A take-a-number machine: each tap slides a ticket out of its slot, up to `maxCount` at once, and taking one brings
/// the next. It makes no sound of its own.
class St_TicketCreate : public ToiletPaper {
public:
    void Check(Problems& problems) const override;
    void Start() override;
    void CreatePaper(bool isInit) override;
    /// A ticket has gone into the bin; that alone brings no new one.
    void AddPaper() override;
};
