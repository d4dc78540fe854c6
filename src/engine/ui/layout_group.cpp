/*
 * Places the active children in a centred grid again in every late update, overriding other
 * changes to their local x and y.
 */
#include "engine/ui/layout_group.h"

#include "engine/content/field_codecs.h"
#include "engine/ui/rect_transform.h"

REGISTER(LayoutGroup);

void LayoutGroup::Describe(Fields& fields) {
    FIELDS(pitch, columns);
}

void LayoutGroup::LateUpdate() {
    const int count = std::ranges::count_if(object->ChildList(), [](Ref<Object> child) { return child->IsActive(); });
    if (count == 0) return;
    const int perRow = columns > 0 ? columns : count;
    // Rounds up: 5 children in rows of 3 make 2 rows.
    const int rows = (count + perRow - 1) / perRow;

    const Ref<RectTransform> rect = Get<RectTransform>();
    const Vec2 middle = rect ? rect->LocalRect().Center() : Vec2();
    int index = 0;
    for (const Ref<Object>& child : object->ChildList()) {
        if (!child->IsActive()) continue;
        const int row = index / perRow, column = index % perRow;
        const int inRow = std::min(perRow, count - row * perRow);
        // Of those 5, the last row holds 2, at -0.5 and 0.5 pitches across; the rows lie 0.5 above
        // and below the middle.
        child->SetLocalXY(middle + pitch * Vec2(column - (inRow - 1) / 2.f, (rows - 1) / 2.f - row));
        ++index;
    }
}
