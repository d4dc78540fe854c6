#pragma once

#include <optional>

#include "engine/math/rect.h"
#include "engine/scene/component.h"

/// Draws its object and all below it as one piece, which takes its turn by the group's `order` and its object's z.
class SortingGroup : public Component {
public:
    int order = 0;
    /// Counts before `order`. Whatever is in no group has 0.
    int sortingLayer = 0;
    /// Drawn after all cameras, wherever it lies in the hierarchy, with world units as screen pixels.
    bool overlay = false;
    /// Multiplies the opacity of all that is in the group.
    float alpha = 1;
    /// Shows nothing outside this rectangle of its object's own units.
    std::optional<Rect> clip;
    /// Its look never changes, and is the same wherever its template is made. When it is the first thing that a cover
    /// (see `Graphics::CoverWith`) draws, it is drawn once into a kept picture of the screen, and shown from there.
    bool still = false;

    void Describe(Fields& fields) override;

private:
    void Present(Sorter& sorter) final;
};
