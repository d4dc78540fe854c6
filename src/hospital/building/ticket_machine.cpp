/*
 * Adapts the paper dispenser to taps: a click makes one ticket while fewer than `maxCount` exist,
 * and the remaining number is reported whether or not one was made.
 */
#include "hospital/building/ticket_machine.h"

#include "hospital/building/registration.h"
#include "interaction/tap_target.h"

REGISTER(St_TicketCreate);

void St_TicketCreate::Check(Problems& problems) const {
    ToiletPaper::Check(problems);
    problems.RequireComponent<MyCollButton>();
}

void St_TicketCreate::Start() {
    Get<MyCollButton>()->OnMouseClick.Add(this, [this] { CreatePaper(false); });
    ToiletPaper::Start();
}

void St_TicketCreate::CreatePaper(bool /*isInit*/) {
    if (createdCount < maxCount) {
        createdPaper = SlideTicketOut(toCreate_Obj, object, startLocalPos, endLocalPos, Easing::Unset);
        // Counted at once, so that quick taps never make more than `maxCount`.
        ++createdCount;
        createdPaper->Get<ToiletPaperItem>()->Init(this, isDownRebuild);
    }
    onChangePaperCount(maxCount - createdCount);
}

void St_TicketCreate::AddPaper() {
    // Makes room for one more: with a `maxCount` of 3 and 3 made, the count falls to 2 and 1 is
    // reported.
    --createdCount;
    onChangePaperCount(maxCount - createdCount);
}
