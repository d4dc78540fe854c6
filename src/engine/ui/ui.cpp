/*
 * Answers which images lie under a screen pixel, where the buttons are on the screen, and where an
 * object appears there. Raycast walks each running canvas through CollectHits, which gathers hits
 * into layers, and FrontFirst flattens them, first within each sorting group and then across them.
 */
#include "engine/ui/ui.h"

#include <tuple>

#include "engine/base/strings.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sorting_group.h"
#include "engine/tween/numbers.h"

namespace {

/// The hits of one renderer, or of one whole sorting group, front-most first.
struct Layer {
    // Compared from left to right: overlay, sorting layer, order, then negated z, so of two
    // otherwise equal layers the one with the smaller z is in front.
    std::tuple<bool, int, int, float> turn;
    std::vector<Ref<UiImage>> hits;
};

/// `layers` come in hierarchy order, where later is in front, as in drawing.
std::vector<Ref<UiImage>> FrontFirst(std::vector<Layer> layers) {
    // Has to be stable, so that equal layers keep their hierarchy order.
    std::ranges::stable_sort(layers, {}, &Layer::turn);
    std::vector<Ref<UiImage>> hits;
    // Inserting at the beginning turns back-to-front into front-first, while the hits inside a
    // layer keep their order: A then B gives B's hits, then A's.
    for (const Layer& layer : layers) hits.insert(hits.begin(), layer.hits.begin(), layer.hits.end());
    return hits;
}

bool Covers(const Object& object, const Rect& local, Vec2 point) {
    // ToLocal needs an inverse, so an object scaled to 0 cannot be hit.
    return object.WorldMatrix().Invertible() && local.Contains(object.ToLocal(point));
}

void CollectHits(const Object& object, Vec2 point, std::vector<Layer>& layers) {
    Ref<SortingGroup> group = object.Get<SortingGroup>();
    if (group && !group->IsRunning()) group = nullptr;
    // A point outside the clip rules out the whole subtree, not just this object.
    if (group && group->clip && !Covers(object, *group->clip, point)) return;

    std::vector<Layer> members;
    std::vector<Layer>& into = group ? members : layers;
    const Ref<UiImage> image = object.Get<UiImage>();
    if (image && image->IsRunning() && image->raycastTarget && Covers(object, image->LocalBounds(), point)) {
        // Overlay and sorting layer belong to groups; a lone image ranks by its order and depth.
        into.push_back({{false, 0, image->order, -object.Position().z}, {image}});
    }
    for (const Ref<Object>& child : object.ChildList()) {
        // A nested canvas is in Canvas::All() itself and is tested there with its own conversion
        // from the screen.
        if (child->IsActive() && !child->Get<Canvas>()) CollectHits(*child, point, into);
    }
    // Also ends the case without a group, whose hits went straight into `layers`; below this line
    // `group` is set.
    if (members.empty()) return;
    layers.push_back({{group->overlay, group->sortingLayer, group->order, -object.Position().z}, FrontFirst(members)});
}

}  // namespace

std::vector<Ref<UiImage>> Ui::Raycast(Vec2 pixel) {
    std::vector<Layer> layers;
    for (const Ref<Canvas>& canvas : Canvas::All()) CollectHits(*canvas->object, canvas->FromScreen(pixel), layers);
    return FrontFirst(std::move(layers));
}

bool Ui::KeepsTouch(Vec2 pixel) {
    // One hit image without the marker in its name is enough; with no hits the answer is false.
    return std::ranges::any_of(Raycast(pixel),
                               [](Ref<UiImage> image) { return !Contains(image->object->name, "IgnoreUI"); });
}

std::vector<Rect> Ui::ButtonAreas() {
    std::vector<Rect> areas;
    for (const Ref<Canvas>& canvas : Canvas::All()) {
        for (const Ref<UiImage>& image : canvas->GetAllInChildren<UiImage>()) {
            if (!image->IsRunning() || !image->raycastTarget || !image->GetInParent<Button>()) continue;
            if (image->GetInParent<Canvas>() != canvas) continue;  // a canvas within is met in its own turn
            const Rect local = image->LocalBounds();
            // Starts as an empty rectangle at one corner and grows to take in the other three, so
            // a turned image gets its upright bounds.
            Rect area = Rect::Around(canvas->ToScreen(image->object->ToWorld(local.min)), {0, 0});
            for (const Vec2 corner : {Vec2(local.max.x, local.min.y), local.max, Vec2(local.min.x, local.max.y)})
                area = area.Including(canvas->ToScreen(image->object->ToWorld(corner)));
            areas.push_back(area);
        }
    }
    return areas;
}

Vec2 Ui::ScreenPosition(Ref<Object> object) {
    const Ref<Canvas> canvas = object->GetInParent<Canvas>();
    return canvas ? canvas->ToScreen(object->XY()) : Camera::Main()->WorldToScreen(object->XY());
}

Tween MoveAnchored(Ref<RectTransform> element, Vec2 to, float seconds) {
    // Both calls follow the anchor first, so the element still arrives at `to` from its anchor if
    // that moves on the way.
    return TweenProperty(
        element, [element] { return element->AnchoredPosition(); }, to, seconds,
        [element](Vec2 position) { element->SetAnchoredPosition(position); });
}
