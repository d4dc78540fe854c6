/*
 * Runs the components' steps and ends the lives of objects, both through lists. Enlist puts a
 * component in `starting_` until it has started, and in the lists of its update steps after that;
 * each Run method walks its list in component order. Destruction waits in the doomed lists until
 * EndFrame, which empties them before it switches to a scene asked for by name.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/content/template.h"
#include "engine/scene/object.h"

/// Room for what dies in one frame (a pool's clean-up sends its whole stock at once), so that a frame need not grow
/// them.
constexpr size_t kDyingAtOnce = 256;

Scene::Scene() {
    doomedObjects_.reserve(kDyingAtOnce);
    dyingObjects_.reserve(kDyingAtOnce);
}
Scene::~Scene() = default;

bool Scene::StepList::Entry::IsCurrent() const {
    // An entry holds the count at which it was added, so one made before a disabling and
    // re-enabling lapses and cannot run beside the newer entry.
    return component && component->running_ && component->timesEnabled_ == timesEnabled;
}

void Scene::StepList::Add(Component& component) {
    entries_.push_back({&component, component.timesEnabled_});
    sorted_ = false;
}

template <class Step>
void Scene::StepList::Walk(Step step) {
    // Lapsed entries go first because the sort reads `component->Type()`, which an empty Ref
    // cannot give.
    std::erase_if(entries_, [](const Entry& entry) { return !entry.IsCurrent(); });
    if (!std::exchange(sorted_, true)) {
        StableSort(entries_, scratch_, [](const Entry& a, const Entry& b) {
            return a.component->Type().options.order < b.component->Type().options.order;
        });
    }
    for (size_t i = 0, count = entries_.size(); i < count; ++i) {
        // A copy, since `step` may add to this very list and move its memory; tested again because
        // an earlier step may have disabled the component.
        const Entry entry = entries_[i];
        if (entry.IsCurrent()) Guarded(entry.component, [&] { step(*entry.component); });
    }
}

void Scene::Enlist(Component& component) {
    if (!component.started_) return starting_.Add(component);
    if (component.Type().hasFixedUpdate) fixedUpdating_.Add(component);
    if (component.Type().hasUpdate) updating_.Add(component);
    if (component.Type().hasLateUpdate) lateUpdating_.Add(component);
}

void Scene::RunStarts() {
    while (!starting_.IsEmpty()) {
        // The list is taken out whole, so components enlisted during a Start gather in a fresh
        // `starting_` and start in the next round of this loop.
        std::exchange(starting_, {}).Walk([this](Component& component) {
            component.started_ = true;
            // Enlisted before Start runs, so a Start that disables its component also makes these
            // entries lapse.
            Enlist(component);
            component.Start();
        });
    }
}

void Scene::RunFixedUpdates() {
    fixedUpdating_.Walk([](Component& component) { component.FixedUpdate(); });
}

void Scene::RunUpdates() {
    updating_.Walk([](Component& component) { component.Update(); });
}

void Scene::RunLateUpdates() {
    lateUpdating_.Walk([](Component& component) { component.LateUpdate(); });
}

void Scene::EndFrame() {
    DestroyDoomed();
    if (!nextName_.empty()) SwitchScene();
}

void Scene::AnnounceFocus(bool focused) {
    for (const Ref<Component>& component : FindAll<Component>()) {
        Guarded(component, [&] { component->OnFocus(focused); });
    }
}

void Scene::Quit() {
    for (const Ref<Component>& component : FindAll<Component>()) Guarded(component, [&] { component->OnQuit(); });
    // A farewell may create objects of its own, so go round until none is left.
    while (!roots_.empty()) {
        doomedObjects_ = roots_;
        DestroyDoomed();
    }
}

void Scene::SwitchScene() {
    // Emptied at once, so a missing scene is not tried again each frame, and a name set during the
    // farewells below is kept for the next switch.
    const std::string name = std::exchange(nextName_, {});
    const Template scene = Template::Load("Scenes/" + name);
    if (!scene) return LogError("there is no scene '{}'", name);

    for (const Ref<Object>& root : roots_) {
        if (!root->keptAcrossScenes_) doomedObjects_.push_back(root);
    }
    DestroyDoomed();
    name_ = name;

    // The scene's objects move to the top level while still asleep, and then wake together in component order.
    const Ref<Object> holder = InstantiateAsleep(scene);
    const std::vector<Ref<Object>> arrivals = std::exchange(holder->children_, {});
    Object::Affected waking;
    for (const Ref<Object>& arrival : arrivals) {
        arrival->parent_ = nullptr;
        arrival->MarkMoved();
        roots_.push_back(arrival);
        arrival->PassShownDown(waking);
    }
    // Its children were taken out above; Delete would otherwise take them along.
    Delete(*holder);
    Object::SyncInOrder(waking);
}

// Everything doomed together is disabled before any of it is destroyed, and is still there for the others' farewells.
void Scene::DestroyDoomed() {
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
            // Already gone if it was doomed twice.
            if (!component) continue;
            Retire(*component);
            std::erase_if(component->node_->components_, [&](const auto& owned) { return component == owned.get(); });
        }

        // Swapped with a list kept for the purpose, so that neither loses its memory.
        std::vector<Ref<Object>>& doomed = dyingObjects_;
        doomed.swap(doomedObjects_);
        for (const Ref<Object>& object : doomed) {
            if (!object) continue;
            object->dying_ = true;
            object->RefreshShown();
        }
        for (const Ref<Object>& object : doomed) {
            if (object) Retire(*object);
        }
        for (const Ref<Object>& object : doomed) {
            if (object) Delete(*object);
        }
        // Left uncleared, the old entries would return to `doomedObjects_` at the next swap and
        // the loop would not end.
        doomed.clear();
    }
}

void Scene::Retire(Component& component) {
    if (std::exchange(component.destroyed_, true)) return;
    component.Sync();
    if (component.awoken_) Guarded(&component, [&] { component.OnDestroy(); });
}

void Scene::Retire(Object& object) {
    object.ForAllInChildren<Component>(Hidden::Include, [this](Component& component) { Retire(component); });
}

void Scene::Delete(Object& object) {
    while (!object.children_.empty()) Delete(*object.children_.back());
    std::erase(object.Siblings(), &object);

    // Read only after the children are gone, as their removal may have moved this object. Deleting
    // slot 2 of 5 moves the object from slot 4 into 2, and pop_back then frees the doomed one.
    const size_t slot = object.slot_;
    std::swap(objects_[slot], objects_.back());
    objects_[slot]->slot_ = slot;
    objects_.pop_back();
}
