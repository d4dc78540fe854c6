#pragma once

#include <memory>
#include <span>

#include "engine/base/pool.h"
#include "engine/math/affine.h"
#include "engine/scene/component_type.h"

/// Which pose an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A thing in the scene: a name, a pose, ordered children, and components that give it looks and behaviour.
class Object final : public SceneEntity {
public:
    std::string name;
    std::string tag;
    /// The bit of a camera's culling mask that shows this object.
    int layer = 0;

    /// A new, active and empty object at its parent's origin.
    static Ref<Object> Create(std::string name, Ref<Object> parent = {});
    /// A copy of this subtree with the same local pose. Described fields are copied, references within the subtree
    /// lead to the copies, and only the listeners that a template bound come along.
    Ref<Object> Copy(Ref<Object> parent = {}) const;
    /// Destroys the subtree at the end of the frame, or of a later one. Asking twice is harmless.
    void Destroy(float delaySeconds = 0);
    /// Spares the top-level object that this one is, or lies under, when another scene is loaded.
    void KeepAcrossScenes();

    /// Adds a component with its class's defaults; on a shown object it wakes at once.
    template <class T>
    Ref<T> Add() {
        return Add(ComponentType::Of<T>()).template As<T>();
    }
    Ref<Component> Add(const ComponentType& type);
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? existing : Add<T>();
    }

    /// The object's own flag.
    bool IsActive() const { return active_; }
    /// Active, and so is everything above it.
    bool IsShown() const { return shown_; }
    void SetActive(bool active);
    int TimesHidden() const { return timesHidden_; }

    /// Becomes the last child of `parent`, or a top-level object for none.
    void SetParent(Ref<Object> parent, Keep keep = Keep::WorldPose);
    /// True for `ancestor` itself too.
    bool IsUnder(Ref<Object> ancestor) const;
    int SiblingIndex() const;
    /// Clamped, so a large index means last.
    void SetSiblingIndex(int index);

    // The pose relative to the parent. Angles are degrees anticlockwise, and read back in [0, 360).
    Vec3 LocalPosition() const { return localPosition_; }
    Vec3 LocalScale() const { return localScale_; }
    float LocalAngle() const { return localAngle_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalXY(Vec2 position) { SetLocalPosition({position, localPosition_.z}); }
    void SetLocalX(float x) { SetLocalXY({x, localPosition_.y}); }
    void SetLocalY(float y) { SetLocalXY({localPosition_.x, y}); }
    void SetLocalZ(float z) { SetLocalPosition({localPosition_.xy(), z}); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3::All(scale)); }
    void SetLocalAngle(float degrees);

    // The pose in the world. An axis that a zero scale above has flattened cannot be set, and stays as it is.
    Vec3 Position() const { return {World().matrix.tx, World().matrix.ty, World().z}; }
    Vec2 XY() const { return Position().xy(); }
    Vec3 WorldScale() const { return World().scale; }
    float Angle() const { return World().angle; }
    const Affine& WorldMatrix() const { return World().matrix; }
    void SetPosition(Vec3 position);
    void SetXY(Vec2 position);
    void SetX(float x) { SetXY({x, XY().y}); }
    void SetY(float y) { SetXY({XY().x, y}); }
    void SetZ(float z);
    void SetAngle(float degrees);
    void SetWorldScale(Vec3 scale);

    Vec3 ToWorld(Vec3 local) const;
    Vec3 ToLocal(Vec3 world) const;
    Vec2 ToWorld(Vec2 local) const { return WorldMatrix().Apply(local); }
    Vec2 ToLocal(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }

    // Views without a copy, for loops that change nothing.
    std::span<const Ref<Object>> ChildList() const { return children_; }
    std::span<const std::unique_ptr<Component>> Components() const { return components_; }

    /// "file:line" of the template entry that made this object; empty for one made by code.
    std::string source;

    std::string Label() const override { return Path(); }
    ~Object() override;

private:
    friend class SceneEntity;
    friend class Scene;

    struct WorldPose {
        Affine matrix;
        Vec3 scale = Vec3::All(1);
        float z = 0, angle = 0;

        bool IsMirrored() const { return (scale.x < 0) != (scale.y < 0); }
    };

    Object();

    const WorldPose& World() const {
        if (moved_) UpdateWorld();
        return world_;
    }
    const WorldPose& ParentWorld() const;
    void UpdateWorld() const;
    void MarkMoved();

    std::vector<Ref<Object>>& Siblings() const;
    void RefreshShown();
    /// Gathered afresh at every change of what is shown, so kept in recycled memory.
    using Affected = std::vector<Component*, PoolAllocator<Component*>>;
    static void SyncInOrder(Affected& affected);
    void PassShownDown(Affected& affected);

    Object* parent_ = nullptr;
    std::vector<Ref<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_;
    Vec3 localScale_ = Vec3::All(1);
    float localAngle_ = 0;
    mutable WorldPose world_;
    mutable bool moved_ = true;

    bool active_ = true, shown_ = true, dying_ = false, keptAcrossScenes_ = false;
    int timesHidden_ = 0;
    /// The place in the scene's list of all objects.
    size_t slot_ = 0;
};

/// Switches an object on or off; an empty `Ref` is passed over.
void SetActive(Ref<Object> object, bool active);
