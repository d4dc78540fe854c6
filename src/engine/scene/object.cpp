/*
 * Keeps the tree of objects and carries changes of visibility through it. The scene's list holds
 * every created object, while parents and the scene's roots hold the links of the tree.
 * `SetActive` and `SetParent` end in `RefreshShown`, which updates a subtree and then has its
 * components sync; destruction is only queued with the scene.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

Object::Object() {
    node_ = this;
}

Object::~Object() = default;

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    auto& all = Scene::Current().objects_;
    Object& object = *all.emplace_back(new Object());
    object.slot_ = all.size() - 1;
    object.name = std::move(name);
    object.parent_ = parent.Pointer();
    object.shown_ = !parent || parent->shown_;
    object.Siblings().push_back(&object);
    return &object;
}

void Object::Destroy(float delaySeconds) {
    if (delaySeconds > 0) {
        // The delayed call comes back with a delay of 0 and so takes the other branch.
        RunFor(this, Delay(Seconds(delaySeconds), {this, [this] { Destroy(); }}));
    } else {
        Scene::Current().doomedObjects_.push_back(this);
    }
}

void Object::KeepAcrossScenes() {
    if (parent_) return parent_->KeepAcrossScenes();
    keptAcrossScenes_ = true;
}

Ref<Component> Object::Add(const ComponentType& type) {
    Component& component = *components_.emplace_back(type.create());
    component.type_ = &type;
    component.node_ = this;
    component.object = this;
    // Comes last, because it reads `node_` and may run `Awake`, which can already use `object`.
    component.Sync();
    return &component;
}

void Object::SetActive(bool active) {
    active_ = active;
    RefreshShown();
}

// The whole subtree learns its new state before any component hears of it, so handlers see a settled scene.
void Object::RefreshShown() {
    Affected affected;
    PassShownDown(affected);
    SyncInOrder(affected);
}

void Object::SyncInOrder(Affected& affected) {
    const auto goesFirst = [](Component* a, Component* b) { return a->Type().options.order < b->Type().options.order; };
    Affected scratch;
    // Stable, so components of equal order stay parent before child: A, B, C with orders 0, -1, 0
    // run as B, A, C.
    StableSort(affected, scratch, goesFirst);
    for (Component* component : affected) component->Sync();
}

void Object::PassShownDown(Affected& affected) {
    const bool shown = active_ && !dying_ && (!parent_ || parent_->shown_);
    // An unchanged object ends the descent, since what its children inherit from it has not
    // changed either.
    if (shown == shown_) return;
    shown_ = shown;
    if (!shown) ++timesHidden_;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const Ref<Object>& child : children_) child->PassShownDown(affected);
}

std::vector<Ref<Object>>& Object::Siblings() const {
    return parent_ ? parent_->children_ : Scene::Current().roots_;
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
    if (parent && parent->IsUnder(this)) return LogError("{}: cannot be put under {}", Path(), parent->Path());

    const WorldPose before = World();
    const bool sameParent = parent == parent_;
    // `Siblings` goes by `parent_`, so the object must leave the old list before `parent_` changes
    // and join the new one after.
    std::erase(Siblings(), this);
    parent_ = parent.Pointer();
    Siblings().push_back(this);
    if (sameParent) return;

    MarkMoved();
    if (keep == Keep::WorldPose) {
        SetPosition({before.matrix.tx, before.matrix.ty, before.z});
        SetAngle(before.angle);
        SetWorldScale(before.scale);
    }
    RefreshShown();
}

bool Object::IsUnder(Ref<Object> ancestor) const {
    return ancestor == this || (parent_ && parent_->IsUnder(ancestor));
}

int Object::SiblingIndex() const {
    return IndexOf(Siblings(), this);
}

void Object::SetSiblingIndex(int index) {
    std::vector<Ref<Object>>& siblings = Siblings();
    std::erase(siblings, this);
    // Clamped to the count without this object: among four siblings, an index of 9 becomes 3, the
    // last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, Count(siblings)), this);
}

void SetActive(Ref<Object> object, bool active) {
    if (object) object->SetActive(active);
}
