/*
 * Exposes its box as a field and hands itself to the Sorter.
 */
#include "engine/graphics/extent.h"

#include "engine/content/field_codecs.h"
#include "engine/graphics/sorter.h"

REGISTER(Extent);

void Extent::Describe(Fields& fields) {
    FIELDS(box);
}

void Extent::Present(Sorter& sorter) {
    sorter.Add(*this);
}
