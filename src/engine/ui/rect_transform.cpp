/*
 * Works out an element's rectangle from its anchor, pivot and size, and shifts the object when its
 * anchor point moves. FollowAnchor compares the point with the one last recorded, so it must run
 * before an anchored position is read or set. SetSizeDelta passes a change of size down through
 * the children.
 */
#include "engine/ui/rect_transform.h"

REGISTER(RectTransform);
REGISTER_SHORTHAND("rect", "RectTransform", "size");
REGISTER_SHORTHAND("anchor", "RectTransform", "anchor");
REGISTER_SHORTHAND("pivot", "RectTransform", "pivot");

namespace {

constexpr Rect Point(float x, float y) {
    return {{x, y}, {x, y}};
}

constexpr std::pair<std::string_view, Rect> kNamedAnchors[] = {
    {"TopLeft", Point(0, 1)},    {"Top", Point(0.5f, 1)},       {"TopRight", Point(1, 1)},
    {"Left", Point(0, 0.5f)},    {"Center", Point(0.5f, 0.5f)}, {"Right", Point(1, 0.5f)},
    {"BottomLeft", Point(0, 0)}, {"Bottom", Point(0.5f, 0)},    {"BottomRight", Point(1, 0)},
    {"Fill", {{0, 0}, {1, 1}}},  {"TopEdge", {{0, 1}, {1, 1}}}, {"BottomEdge", {{0, 0}, {1, 0}}},
};

}  // namespace

void FieldCodec<Anchor>::Read(const Data& data, Anchor& value) {
    if (data.IsList()) {
        // Two numbers make a point, used for both corners; otherwise the list is read as a
        // rectangle.
        value.shares = data.Items().size() == 2 ? Rect{data.As<Vec2>(), data.As<Vec2>()} : data.As<Rect>();
        return;
    }
    const auto named = std::ranges::find(kNamedAnchors, data.Text(), &std::pair<std::string_view, Rect>::first);
    if (named == std::end(kNamedAnchors)) data.Fail("'" + data.Text() + "' is no anchor");
    value.shares = named->second;
}

Data FieldCodec<Anchor>::Write(const Anchor& value) {
    return FieldCodec<Rect>::Write(value.shares);
}

void RectTransform::Describe(Fields& fields) {
    FIELDS(anchor, pivot);
    fields("size, anchorPoint", size_, anchorPoint_);
}

Rect RectTransform::ParentRect() const {
    const Ref<RectTransform> parent = Parent() ? Parent()->Get<RectTransform>() : nullptr;
    return parent ? parent->LocalRect() : Rect();
}

Vec2 RectTransform::Size() const {
    const Vec2 span = anchor.shares.Size();
    // Stretched across a parent 400 wide with a size of -20, it is 380 wide. Anchors without span
    // need no parent.
    return span == Vec2() ? size_ : ParentRect().Size() * span + size_;
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-size * pivot, size - size * pivot};
}

void RectTransform::SetSizeDelta(Vec2 size) {
    // A canvas calls this in every fit, so an unchanged size must cost nothing.
    if (size == size_) return;
    // Once before, for children that have come from elsewhere since the last time.
    LayOutBelow();
    size_ = size;
    LayOutBelow();
}

Vec2 RectTransform::AnchoredPosition() {
    FollowAnchor();
    return object->LocalPosition().xy() - anchorPoint_;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    FollowAnchor();
    object->SetLocalXY(anchorPoint_ + position);
}

// An element moves with its anchor. One that was given a new parent stays where that left it.
void RectTransform::FollowAnchor() {
    // For stretched anchors the pivot picks the point between the corners: spanning the parent
    // with pivot 0.25, it lies a quarter of the way across.
    const Vec2 point = ParentRect().At(anchor.shares.At(pivot));
    const bool adopted = everAnchored_ && anchoredIn_ != Parent();
    // At first the recorded point is zero, so a position of -30 with the anchor at 200 becomes
    // 170; if the anchor moves on to 250, it becomes 220. `everAnchored_` tells this first time
    // from an adoption, where the point is only recorded.
    if (!adopted && point != anchorPoint_) object->SetLocalXY(object->LocalPosition().xy() + point - anchorPoint_);
    anchorPoint_ = point;
    anchoredIn_ = Parent();
    everAnchored_ = true;
}

// Goes deeper because a stretched child changes size with its parent. It stops at a child without
// a RectTransform.
void RectTransform::LayOutBelow() {
    for (const Ref<Object>& child : object->ChildList()) {
        if (const Ref<RectTransform> rect = child->Get<RectTransform>()) {
            rect->FollowAnchor();
            rect->LayOutBelow();
        }
    }
}
