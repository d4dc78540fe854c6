#pragma once

#include "engine/content/field_codecs.h"

/// Where an element hangs in its parent's rectangle, in shares of it. With two corners apart, it stretches between
/// them. In a template: [x, y], [left, bottom, right, top], or one of Center, Left, Right, Top, Bottom, TopLeft,
/// TopRight, BottomLeft, BottomRight, Fill, TopEdge and BottomEdge.
struct Anchor {
    Rect shares{{0.5f, 0.5f}, {0.5f, 0.5f}};
};

DECLARE_FIELD_CODEC(Anchor);

/// The rectangle of an interface element, in its object's own units. The `at` of its template counts from the anchor.
class RectTransform : public Component {
public:
    Anchor anchor;
    /// Where the object's origin lies in the rectangle, in shares of it.
    Vec2 pivot{0.5f, 0.5f};

    void Describe(Fields& fields) override;
    void OnEnable() override { FollowAnchor(); }

    Rect LocalRect() const;
    Vec2 Size() const;
    /// The size beyond what the anchors span: the whole size for an element that does not stretch.
    Vec2 SizeDelta() const { return size_; }
    /// Children keep their anchored positions.
    void SetSizeDelta(Vec2 size);

    /// The origin's offset from the anchor, in the parent's units.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);

private:
    Rect ParentRect() const;
    void FollowAnchor();
    void LayOutBelow();

    Vec2 size_;
    /// Where the anchor lay when it was last followed, and in which parent.
    Vec2 anchorPoint_;
    Ref<Object> anchoredIn_;
    bool everAnchored_ = false;
};
