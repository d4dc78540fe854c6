/*
 * Requires `inRoom` to be set, since OnEnable and OnDisable use it without testing it.
 */
#include "services/gallery/shown_with_view.h"

REGISTER(ShownWithView);

void ShownWithView::Describe(Fields& fields) {
    FIELDS(inRoom);
}

void ShownWithView::Check(Problems& problems) const {
    problems.Require(bool(inRoom), "needs the part of the room that it shows");
}
