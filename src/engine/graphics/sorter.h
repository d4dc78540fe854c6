#pragma once

#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "engine/graphics/quad.h"

class DrawList;
class Extent;
class Object;
class Renderer;
class SortingGroup;
class SpriteMask;

/// Walks the scene, puts what a view shows in drawing order, and has it fill a draw list.
class Sorter {
public:
    /// Fills a list that has been begun with the objects of the layers in `cullingMask`, leaving overlays out.
    void DrawWorld(DrawList& list, int cullingMask);
    /// Where a cover's quads lie in the list of overlays.
    struct Cover {
        bool found = false;
        size_t first = 0;
        /// The still group that the cover begins with, whose quads end at `stillEnd`.
        const SortingGroup* still = nullptr;
        size_t stillEnd = 0;
    };

    /// Fills a list with the overlays that the last `DrawWorld` left out, and finds those of `cover` among them.
    Cover DrawOverlays(DrawList& list, const Object* cover = nullptr);

    // What components answer `Present` with.
    void Add(Renderer& renderer);
    void Add(const SortingGroup& group) { group_ = &group; }
    void Add(const SpriteMask& mask) { masks_.push_back(&mask); }
    void Add(const Extent& extent);

    /// Whether what an `Extent` keeps out of view is passed by. Frames look the same either way.
    bool skipOutOfView = true;

private:
    /// A renderer, or a group whose sorted members lie in `members_`.
    struct Item {
        int sortingLayer, order;
        float z;
        int arrival;
        Renderer* renderer = nullptr;
        const SortingGroup* group = nullptr;
        int firstMember = 0, memberCount = 0;

        auto Turn() const { return std::tuple(sortingLayer, order, -z, arrival); }
    };
    /// What groups pass on to their members.
    struct Inherited {
        float alpha = 1;
        std::optional<Rect> clip;
    };

    void Begin(DrawList& list, int cullingMask);
    void Visit(const Object& object, bool enterOverlay);
    std::span<const Item> Settle(size_t firstOpen);
    void Draw(std::span<const Item> items, const Inherited& inherited);
    void Draw(Renderer& renderer, const Inherited& inherited);
    bool WriteMasksOf(const Renderer& renderer);

    DrawList* list_ = nullptr;
    int cullingMask_ = 0;
    int arrivals_ = 0;
    const SortingGroup* group_ = nullptr;
    /// Set by the object being walked when all below it lies out of view.
    bool outOfView_ = false;
    /// The items of the groups being walked, innermost last.
    std::vector<Item> open_;
    std::vector<Item> members_;
    std::vector<const SpriteMask*> masks_;
    std::vector<const Object*> overlays_;
    /// The object whose masks are in the stencil, and the mark that they left there.
    const Object* maskScope_ = nullptr;
    const Object* coverObject_ = nullptr;
    Cover cover_;
    int stencilMark_ = -1;
};
