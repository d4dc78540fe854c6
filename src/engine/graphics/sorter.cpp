/*
 * Turns the scene's tree into quads in drawing order, in two passes. First `Visit` walks the
 * objects, whose components answer `Present` by adding themselves, and `Settle` sorts each
 * finished group into `members_`, leaving one item for it in the group around it. Then `Draw` goes
 * through the sorted items, passing opacity and clips down and writing masks into the stencil when
 * a renderer needs them. `DrawWorld` has to run before `DrawOverlays`, which draws the overlays
 * that it set aside.
 */
#include "engine/graphics/sorter.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/extent.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sorting_group.h"
#include "engine/graphics/sprite_mask.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace {

constexpr int kAllLayers = -1;

// The overlap of both, or whichever there is. Sides 0 to 10 and 5 to 20 give 5 to 10; where the
// two do not meet, the result shrinks to nothing on the edge of `clip`.
std::optional<Rect> Narrowed(const std::optional<Rect>& clip, const std::optional<Rect>& by) {
    if (!clip || !by) return clip ? clip : by;
    return Rect{clip->Nearest(by->min), clip->Nearest(by->max)};
}

}  // namespace

void Sorter::DrawWorld(DrawList& list, int cullingMask) {
    Begin(list, cullingMask);
    overlays_.clear();
    for (const Ref<Object>& root : Scene::Roots()) Visit(*root, false);
    Draw(Settle(0), {});
}

// Does not clear `overlays_`, which still holds what `DrawWorld` found. The walk goes by index
// because `Visit` may append to that list.
Sorter::Cover Sorter::DrawOverlays(DrawList& list, const Object* cover) {
    Begin(list, kAllLayers);
    coverObject_ = cover;
    cover_ = {};
    // An overlay inside another joins the list as the outer one is walked.
    for (size_t index = 0; index < overlays_.size(); ++index) Visit(*overlays_[index], true);
    Draw(Settle(0), {});
    coverObject_ = nullptr;
    return cover_;
}

// Resetting the mark to -1 also makes `maskScope_` void, as it counts only while a mark has been
// written.
void Sorter::Begin(DrawList& list, int cullingMask) {
    list_ = &list;
    cullingMask_ = cullingMask;
    arrivals_ = 0;
    members_.clear();
    masks_.clear();
    stencilMark_ = -1;
}

void Sorter::Add(Renderer& renderer) {
    const Object& object = *renderer.object;
    if (renderer.color.a <= 0 || !(cullingMask_ >> object.layer & 1) || !renderer.MayShowIn(list_->View())) return;
    open_.push_back({0, renderer.order, object.Position().z, arrivals_++, &renderer});
}

void Sorter::Add(const Extent& extent) {
    if (skipOutOfView && !extent.object->WorldMatrix().Apply(extent.box).Overlaps(list_->View())) outOfView_ = true;
}

// Items from `firstOwn` on belong to this object and those below it. That lets them be dropped or
// settled together without touching what outer groups have gathered.
void Sorter::Visit(const Object& object, bool enterOverlay) {
    if (!object.IsActive()) return;
    const size_t firstOwn = open_.size(), firstMask = masks_.size();
    for (const auto& component : object.Components()) {
        if (component->IsRunning()) Guarded(component.get(), [&] { component->Present(*this); });
    }
    // Taken out before the children are walked, so that a child without a group does not see its
    // parent's.
    const SortingGroup* group = std::exchange(group_, nullptr);
    if (std::exchange(outOfView_, false)) {
        open_.resize(firstOwn);
        masks_.resize(firstMask);
        return;
    }
    if (group && group->overlay && !enterOverlay) {
        open_.resize(firstOwn);
        overlays_.push_back(&object);
        return;
    }

    for (const Ref<Object>& child : object.ChildList()) Visit(*child, false);
    // An object without a group leaves its items open for the nearest group above. A group with
    // nothing to show adds no item.
    if (!group || open_.size() == firstOwn) return;
    // Members are kept by index, since `members_` may move as it grows. If it holds 5 items and
    // the group has 2, `first` is 5 and `count` is 2, and the two make way for a single item in
    // `open_`.
    const int first = int(members_.size()), count = int(Settle(firstOwn).size());
    open_.push_back(
        {group->sortingLayer, group->order, object.Position().z, arrivals_++, nullptr, group, first, count});
}

/// Sorts the last open items and moves them to the members.
std::span<const Sorter::Item> Sorter::Settle(size_t firstOpen) {
    const auto first = members_.insert(members_.end(), open_.begin() + firstOpen, open_.end());
    open_.resize(firstOpen);
    // Arrival settles ties, so equal items keep the hierarchy's order although `std::sort` alone
    // does not promise it.
    std::sort(first, members_.end(), [](const Item& a, const Item& b) { return a.Turn() < b.Turn(); });
    return {first, members_.end()};
}

void Sorter::Draw(std::span<const Item> items, const Inherited& inherited) {
    for (const Item& item : items) {
        if (item.renderer) {
            Guarded(item.renderer, [&] { Draw(*item.renderer, inherited); });
            continue;
        }
        const SortingGroup& group = *item.group;
        const size_t first = list_->Quads().size();
        if (coverObject_ && group.object.Pointer() == coverObject_) cover_ = {.found = true, .first = first};
        // Holds for a still group below the cover whose first quad would be the cover's first. It
        // is judged before the members are drawn, so when still groups are nested the outer one
        // finishes last and replaces the inner one.
        const bool beginsCover = group.still && cover_.found && !cover_.still && first == cover_.first &&
                                 group.object->IsUnder(coverObject_);
        Inherited inner{inherited.alpha * group.alpha, inherited.clip};
        if (group.clip) inner.clip = Narrowed(inner.clip, group.object->WorldMatrix().Apply(*group.clip));
        Draw(std::span(members_).subspan(item.firstMember, item.memberCount), inner);
        if (beginsCover) cover_ = {true, first, &group, list_->Quads().size()};
    }
}

void Sorter::Draw(Renderer& renderer, const Inherited& inherited) {
    const Look& look = renderer.look;
    if (look.fillAmount <= 0) return;
    DrawState state{look.shade, look.blur, look.water};
    if (renderer.maskInteraction != MaskInteraction::None) {
        const bool inside = renderer.maskInteraction == MaskInteraction::Inside;
        // Without a mask in view, an Inside renderer shows nothing and an Outside one is drawn
        // whole, with the stencil ignored. This must come before the `Use` below, because writing
        // masks switches the list to a state of its own.
        if (!WriteMasksOf(renderer)) {
            if (inside) return;
        } else {
            state.stencil = inside ? DrawState::Stencil::Inside : DrawState::Stencil::Outside;
            state.stencilMark = stencilMark_;
        }
    }

    Cutter& cutter = list_->Use(state, renderer.color.WithAlpha(renderer.color.a * inherited.alpha));
    if (const auto clip = Narrowed(inherited.clip, look.clip)) cutter.KeepInside(*clip);
    if (look.fillAmount < 1) {
        cutter.KeepFilled(renderer.LocalBounds(), renderer.object->WorldMatrix(), look.fillMode, look.fillAmount);
    }
    renderer.Draw(*list_);
}

/// Sees to it that the stencil holds the renderer's nearest masks. False when none of them is in view.
bool Sorter::WriteMasksOf(const Renderer& renderer) {
    // Climbs from the renderer's object to the first ancestor with a mask below it. If no ancestor
    // has one, the scope ends as null and all gathered masks count.
    Ref<Object> scope = renderer.object;
    const auto inScope = [&](const SpriteMask* mask) { return !scope || mask->object->IsUnder(scope); };
    while (scope && std::ranges::none_of(masks_, inScope)) scope = scope->Parent();
    // Renderers in a row with the same scope share the masks already written.
    if (stencilMark_ >= 0 && maskScope_ == scope.Pointer()) return true;

    const size_t before = list_->Quads().size();
    list_->Use({.stencil = DrawState::Stencil::Write, .stencilMark = stencilMark_ + 1}, {});
    for (const SpriteMask* mask : masks_) {
        if (inScope(mask)) mask->Draw(*list_);
    }
    // The mark advances only if quads were added, so the next attempt can use the same number. The
    // first masks get mark 0, the next set mark 1.
    if (list_->Quads().size() == before) return false;
    maskScope_ = scope.Pointer();
    ++stencilMark_;
    return true;
}
