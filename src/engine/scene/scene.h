#pragma once

#include <span>

#include "engine/base/per_run.h"
#include "engine/scene/component.h"

/// Owns every object, and calls their components through the frame.
class Scene {
public:
    static Scene& Current() { return PerRun<Scene>(); }

    /// At the end of the frame, replaces all objects but the kept ones by the children of "Scenes/<name>".
    static void Load(std::string name) { Current().nextName_ = std::move(name); }
    /// The name last loaded.
    static const std::string& Name() { return Current().name_; }

    /// The top-level objects, in order.
    static std::span<const Ref<Object>> Roots() { return Current().roots_; }
    static int ObjectCount() { return Current().objects_.size(); }

    /// The first object of this name, or whose path ends in this path. Sees hidden objects.
    static Ref<Object> Find(std::string_view nameOrPath);
    /// The shown objects with this tag.
    static std::vector<Ref<Object>> FindTagged(std::string_view tag);

    /// The components of a class or interface on shown objects, in hierarchy order.
    template <class T>
    static std::vector<Ref<T>> FindAll() {
        return CastAll<T>(FindAll(IsA<T>));
    }
    template <class T>
    static Ref<T> FindFirst() {
        return FindFirst(IsA<T>).template As<T>();
    }
    static std::vector<Ref<Component>> FindAll(ComponentTest test);
    static Ref<Component> FindFirst(ComponentTest test);

    /// Tells every component that has woken on a shown object.
    static void AnnounceFocus(bool focused);

    Scene();
    ~Scene();

private:
    friend class Component;
    friend class Engine;
    friend class Object;

    /// Components waiting for one step. An entry lapses when its component is disabled, so removing costs nothing.
    class StepList {
    public:
        void Add(Component& component);
        /// Calls `step` on each in order. Those added meanwhile wait for the next pass.
        template <class Step>
        void Walk(Step step);
        bool IsEmpty() const { return entries_.empty(); }

    private:
        struct Entry {
            Ref<Component> component;
            int timesEnabled;

            bool IsCurrent() const;
        };

        std::vector<Entry> entries_, scratch_;
        bool sorted_ = true;
    };

    void Enlist(Component& component);
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void EndFrame();
    void Quit();

    void DestroyDoomed();
    void Retire(Component& component);
    void Retire(Object& object);
    void Delete(Object& object);
    void SwitchScene();

    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Ref<Object>> roots_;
    StepList starting_, fixedUpdating_, updating_, lateUpdating_;
    std::vector<Ref<Object>> doomedObjects_, dyingObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::string name_, nextName_;
};
