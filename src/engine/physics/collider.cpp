/*
 * Holds the outline of an object for the physics, in the object's own space, and gives it in world
 * space on request. `Loaded` takes the size from the shorthand; if no outline is set, `Awake`
 * measures the pictures instead. The collider is entered in `Physics` only while it is enabled.
 */
#include "engine/physics/collider.h"

#include "engine/base/per_run.h"
#include "engine/content/field_codecs.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/physics.h"

REGISTER(Collider);
REGISTER_SHORTHAND("collider", "Collider", "box");

namespace {

/// Grows `bounds` by the pictures on and below `object`, whose space `toHolder` maps to the collider's.
void IncludePictures(const Object& object, const Affine& toHolder, std::optional<Rect>& bounds) {
    const Ref<Renderer> renderer = object.Get<Renderer>();
    // An object with a picture of its own settles the matter: those below it are not looked at.
    if (renderer && renderer->LocalBounds().Width() > 0) {
        const Rect picture = toHolder.Apply(renderer->LocalBounds());
        bounds = bounds.value_or(picture).Including(picture);
        return;
    }
    for (const Ref<Object>& child : object.ChildList()) {
        const Affine pose = Affine::Pose(child->LocalPosition().xy(), child->LocalAngle(), child->LocalScale().xy());
        if (child->IsActive()) IncludePictures(*child, toHolder * pose, bounds);
    }
}

}  // namespace

void Collider::Describe(Fields& fields) {
    FIELDS(size, offset, radius, points, onTriggerEnter, onTriggerExit);
    fields("box", box_);
}

void Collider::Loaded() {
    const Data box = std::exchange(box_, {});
    // `sprite`, like no box at all, leaves the size as it is, so that the fitting in `Awake` can
    // take over.
    if (box && !box.Is("sprite")) {
        if (!box.IsList() || (box.Items().size() != 2 && box.Items().size() != 4)) {
            box.Fail("a collider is `sprite`, [width, height] or [width, height, x, y]");
        }
        const auto numbers = box.As<std::vector<float>>();
        size = {numbers[0], numbers[1]};
        if (numbers.size() == 4) offset = {numbers[2], numbers[3]};
    }
    // The qualified name calls exactly this version, not an override in a derived class.
    Collider::Awake();
}

void Collider::Awake() {
    if (size == Vec2() && radius == 0 && points.empty()) FitToPicture();
}

void Collider::OnEnable() {
    PerRun<Physics>().Add(this);
}

void Collider::OnDisable() {
    PerRun<Physics>().Remove(this);
    touching_.clear();
}

void Collider::FitToPicture() {
    std::optional<Rect> found;
    IncludePictures(*object, {}, found);
    // Without any picture this is an empty box at the origin, and the collider becomes a square of
    // the smallest size around it.
    const Rect picture = found.value_or(Rect{});
    size = {std::max(picture.Width(), kSmallestTouchSize), std::max(picture.Height(), kSmallestTouchSize)};
    offset = picture.Center();
}

// `points` win over `radius`, and `radius` over `size`. The result refers to `shape_`, which the
// next call overwrites, so copy it to keep it.
const Shape& Collider::WorldShape() const {
    const Vec2 scale = object->WorldScale().xy();
    shape_.radius = 0;
    if (!points.empty()) {
        shape_.points = points;
    } else if (radius > 0) {
        shape_.points = {Vec2()};
        // A circle stays a circle under uneven scale and takes the larger one: a radius of 1 at
        // scale (2, -3) becomes 3.
        shape_.radius = radius * std::max(std::abs(scale.x), std::abs(scale.y));
    } else {
        const Vec2 half = size / 2;
        shape_.points = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    }
    const Affine& toWorld = object->WorldMatrix();
    // `offset` is added before the matrix, so it turns and scales with the object.
    for (Vec2& point : shape_.points) point = toWorld.Apply(point + offset);
    return shape_;
}
