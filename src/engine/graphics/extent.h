#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"

/// Says that all that its object and everything below it show lies within `box`, in the object's own units, and that
/// none of it is an overlay: a view that misses the box passes the whole of it by without looking inside. Only the
/// drawing skips it; it runs as ever.
class Extent : public Component {
public:
    Rect box;

    void Describe(Fields& fields) override;

private:
    void Present(Sorter& sorter) final;
};
