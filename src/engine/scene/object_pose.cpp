/*
 * Keeps each object's local pose as the stored truth and derives its world pose from that and the
 * parent's. The local setters store a value and call MarkMoved; the world setters turn their
 * argument into a local value and go through the local ones. UpdateWorld composes the parent's
 * pose with the local one and clears the mark.
 */
#include "engine/scene/object.h"

namespace {

/// `value / scale`, or `fallback` where the scale has flattened the axis.
float Unscale(float value, float scale, float fallback) {
    return std::abs(scale) > 1e-10f ? value / scale : fallback;
}

}  // namespace

void Object::SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    MarkMoved();
}

void Object::SetLocalAngle(float degrees) {
    localAngle_ = WrapAngle(degrees);
    MarkMoved();
}

void Object::SetPosition(Vec3 position) {
    SetXY(position.xy());
    SetZ(position.z);
}

// Under a parent whose matrix cannot be inverted, the call leaves the position as it was.
void Object::SetXY(Vec2 position) {
    const Affine& above = ParentWorld().matrix;
    // Taking the origin off first keeps small offsets exact far from the world's origin.
    if (above.Invertible()) SetLocalXY(above.Inverse().ApplyToDirection(position - Vec2(above.tx, above.ty)));
}

void Object::SetZ(float z) {
    SetLocalZ(Unscale(z - ParentWorld().z, ParentWorld().scale.z, localPosition_.z));
}

void Object::SetAngle(float degrees) {
    // Under a mirrored parent at 30, a wish for 50 gives a turn of 20, stored as -20; UpdateWorld
    // then takes 30 - (-20) and is back at 50.
    const float turn = degrees - ParentWorld().angle;
    SetLocalAngle(ParentWorld().IsMirrored() ? -turn : turn);
}

void Object::SetWorldScale(Vec3 scale) {
    const Vec3 above = ParentWorld().scale;
    SetLocalScale({Unscale(scale.x, above.x, localScale_.x), Unscale(scale.y, above.y, localScale_.y),
                   Unscale(scale.z, above.z, localScale_.z)});
}

Vec3 Object::ToWorld(Vec3 local) const {
    return {ToWorld(local.xy()), World().z + World().scale.z * local.z};
}

Vec3 Object::ToLocal(Vec3 world) const {
    return {ToLocal(world.xy()), Unscale(world.z - World().z, World().scale.z, 0)};
}

const Object::WorldPose& Object::ParentWorld() const {
    static const WorldPose kOrigin;
    return parent_ ? parent_->World() : kOrigin;
}

void Object::UpdateWorld() const {
    const WorldPose& above = ParentWorld();
    world_.matrix = above.matrix * Affine::Pose(localPosition_.xy(), localAngle_, localScale_.xy());
    world_.z = above.z + above.scale.z * localPosition_.z;
    world_.scale = above.scale * localScale_;
    world_.angle = WrapAngle(above.angle + (above.IsMirrored() ? -localAngle_ : localAngle_));
    // A cleared child under a parent still marked would be missed by MarkMoved, which stops at the
    // parent.
    moved_ = false;
}

// Everything under a marked object is marked already, which keeps repeated moves cheap.
void Object::MarkMoved() {
    if (moved_) return;
    moved_ = true;
    for (const Ref<Object>& child : children_) child->MarkMoved();
}
