/*
 * Describes a sorting group's fields, with `group` as shorthand for its order, and announces it to
 * the sorter.
 */
#include "engine/graphics/sorting_group.h"

#include "engine/content/field_codecs.h"
#include "engine/graphics/sorter.h"

REGISTER(SortingGroup);
REGISTER_SHORTHAND("group", "SortingGroup", "order");

void SortingGroup::Describe(Fields& fields) {
    FIELDS(order, sortingLayer, overlay, alpha, clip, still);
}

void SortingGroup::Present(Sorter& sorter) {
    sorter.Add(*this);
}
