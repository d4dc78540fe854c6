/*
 * Turns cached blueprints into trees of objects. `Construction` drives its `Builder` in steps:
 * objects come first, then passes that reset the components, read their fields, share fields among
 * them and call `Loaded`. The root stays switched off throughout, and `Instantiate` runs a whole
 * construction before it sets parent and pose and, last, switches the object on.
 */
#include "engine/content/template.h"

#include <limits>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/content/blueprint.h"
#include "engine/content/resources.h"
#include "engine/content/sheet_placement.h"

namespace {

// A type of its own, so that `PerRun` keeps this map apart. Map entries stay where they are when
// others are added, which the pointers held by a `Builder` rely on.
struct Blueprints : std::map<std::string, Blueprint, std::less<>> {};

bool StartsActive(const Blueprint& blueprint) {
    bool active = true;
    // If `active` cannot be read, the fault is reported and the default of true stands.
    ReportingFaults([&] { active = blueprint.active.Or(true); });
    return active;
}

/// As many as a camera's culling mask has bits.
constexpr int kLayers = 32;

/// One number for all three axes, or [x, y], or [x, y, z].
Vec3 ReadScale(const Data& scale) {
    if (scale.IsScalar()) return Vec3::All(scale.Number());
    return scale.Items().size() == 2 ? Vec3(scale.As<Vec2>(), 1) : scale.As<Vec3>();
}

void SetProperties(Object& object, const Blueprint& blueprint) {
    object.tag = blueprint.tag.Or<std::string>("");
    // Without a layer of its own an object takes its parent's, which is final by now because
    // parents are made first.
    const int layer = blueprint.layer.Or(object.Parent() ? object.Parent()->layer : 0);
    if (layer < 0 || layer >= kLayers) blueprint.layer.Fail("a layer is a whole number from 0 to 31");
    object.layer = layer;
    if (blueprint.stand) {
        const Vec2 foot = blueprint.stand.As<Vec2>();
        // The height of the foot also becomes the depth: `stand: [3, 2]` gives (3, 2, 2).
        object.SetLocalPosition({foot, foot.y});
    } else if (blueprint.at.IsList()) {
        object.SetLocalPosition(blueprint.at.As<Vec3>());
    }
    // Comes after the placing above, so that an explicit `z` replaces the depth that it gave.
    if (blueprint.z) object.SetLocalZ(blueprint.z.Number());
    if (blueprint.angle) object.SetLocalAngle(blueprint.angle.Number());
    if (blueprint.scale) object.SetLocalScale(ReadScale(blueprint.scale));
}

}  // namespace

/// Builds a sleeping tree in passes, so that a field can refer to any object or component in it. Each object made and
/// each component set up is a step, and the work can stop after any of them.
class Construction::Builder {
public:
    // Keeps pointers into the blueprint, which must therefore outlive the builder.
    explicit Builder(const Blueprint& blueprint) { pending_.push_back({&blueprint, {}, {}}); }

    bool Continue(int steps) {
        // Whoever destroyed the unfinished tree has no more use for it.
        if (made_ && !root_) return true;
        for (; steps > 0 && !pending_.empty(); --steps) CreateNext();
        // Both loops draw on the same `steps`, and closing a pass costs one as well. Two objects
        // with three components and nothing shared take 2 + 4 + 4 + 1 + 4 = 15.
        for (; steps > 0 && pass_ < kPasses; --steps) {
            const size_t count = pass_ == kShare ? shared_.size() : components_.size();
            if (next_ >= count) {
                ++pass_;
                next_ = 0;
                continue;
            }
            RunPass(next_++);
        }
        return pass_ == kPasses;
    }

    Ref<Object> Root() const { return root_; }

private:
    // The order matters: `Reset` must not overwrite fields that were read, shared fields are
    // written over a component's own, and `Loaded` sees the final values.
    enum Pass { kReset, kRead, kShare, kLoaded, kPasses };

    struct Pending {
        const Blueprint* blueprint;
        Ref<Object> parent;
        Sprite parentAnchor;
    };

    /// Makes objects parents first, and children in their order.
    void CreateNext() {
        // Taken out before the pop, since the entry is gone after it and the pushes below may move
        // the rest.
        const auto [blueprint, parent, parentAnchor] = std::move(pending_.back());
        pending_.pop_back();
        const Ref<Object> object = Object::Create(blueprint->name, parent);
        // `root_` is empty both before the start and after the tree is destroyed; `made_` tells
        // the two apart.
        if (!std::exchange(made_, true)) root_ = object;
        object->source = blueprint->source.Where();
        // The root has no parent here and so stays off, whatever its template says. Children take
        // their own setting at once, but sleep under it.
        object->SetActive(parent && StartsActive(*blueprint));
        Sprite anchor;
        // Guarded apart from the properties, so that a bad marker does not cost the object its tag
        // or layer. The anchor then stays empty.
        ReportingFaults([&] { anchor = PlaceBySheet(*object, *blueprint, parentAnchor); });
        ReportingFaults([&] { SetProperties(*object, *blueprint); });
        for (const Blueprint::Part& part : blueprint->parts) {
            if (part.type->create) {
                // A type that cannot be created stands for the components it includes. Its fields
                // wait until the object's own components have read theirs.
                components_.emplace_back(object->Add(*part.type), &part);
            } else if (!part.fields.empty()) {
                shared_.emplace_back(object, &part);
            }
        }
        // The list is used as a stack, so children go on backwards: for A and B, B is pushed first
        // and A is made first, with its whole subtree before B.
        for (auto child = blueprint->children.rbegin(); child != blueprint->children.rend(); ++child) {
            pending_.push_back({&*child, object, anchor});
        }
    }

    void RunPass(size_t index) {
        if (pass_ == kShare) {
            const auto& [object, part] = shared_[index];
            return ReportingFaults([&] { ShareFields(*object, *part); });
        }
        const auto& [component, part] = components_[index];
        if (pass_ == kReset) return Guarded(component, [&] { component->Reset(); });
        if (pass_ == kRead) return ReadFields(*component, *part);
        Guarded(component, [&] { ReportingFaults([&] { component->Loaded(); }); });
    }

    static void ShareFields(const Object& object, const Blueprint::Part& part) {
        const std::vector<Ref<Component>> takers = object.AllOwn(part.type->includes);
        // `CreateNext` stores no shared part without fields, so there is a first one to blame.
        const Data& key = part.fields.front().key;
        if (takers.empty()) key.Fail(fmt::format("'{}' needs a {} on '{}'", key.Text(), part.type->name, object.name));
        for (const Ref<Component>& taker : takers) ReadFields(*taker, part);
    }

    static void ReadFields(Component& component, const Blueprint::Part& part) {
        if (part.fields.empty()) return;
        // `enabled` is read into a local like the other fields and applied once they are done, so
        // that the component is not switched halfway through them.
        bool enabled = component.IsEnabled();
        Fields fields = Fields::Of(component);
        FIELDS(enabled);
        // In the order of `Describe`, so that a field may refine an earlier one, as `alpha` does `color`.
        std::vector<Data::Entry> entries = part.fields;
        std::ranges::sort(entries, {}, [&](const Data::Entry& entry) { return fields.Rank(entry.key.Text()); });
        for (const Data::Entry& field : entries) {
            // Each field is guarded by itself, so that one fault leaves the others to be read.
            ReportingFaults([&] { fields.Read(field, component.object, part.type->name); });
        }
        component.SetEnabled(enabled);
    }

    std::vector<Pending> pending_;
    Ref<Object> root_;
    bool made_ = false;
    std::vector<std::pair<Ref<Component>, const Blueprint::Part*>> components_;
    std::vector<std::pair<Ref<Object>, const Blueprint::Part*>> shared_;
    int pass_ = kReset;
    size_t next_ = 0;
};

Construction::Construction(const Template& source) {
    // Without a builder `Continue` reports the work as done and `Result` is null.
    if (source) builder_ = std::make_unique<Builder>(source.GetBlueprint());
}

Construction::~Construction() = default;

bool Construction::Continue(int steps) {
    return !builder_ || builder_->Continue(steps);
}

Ref<Object> Construction::Result() const {
    return builder_ ? builder_->Root() : nullptr;
}

bool Template::Exists(std::string_view path) {
    // A blueprint read earlier in the run counts without a look at the disk.
    return PerRun<Blueprints>().contains(path) || Resources::Exists(std::string(path) + ".yaml");
}

Template Template::Load(std::string_view path) {
    Template loaded;
    if (Exists(path)) loaded.path_ = path;
    return loaded;
}

const std::string& Template::Name() const {
    return GetBlueprint().name;
}

const Blueprint& Template::GetBlueprint() const {
    if (path_.empty()) throw std::logic_error("used an empty Template");
    Blueprints& blueprints = PerRun<Blueprints>();
    const auto found = blueprints.find(path_);
    // The file is read before anything is stored, so a read that throws leaves no entry and the
    // next use tries again.
    return found != blueprints.end() ? found->second : blueprints.emplace(path_, Blueprint::Read(path_)).first->second;
}

void FieldCodec<Template>::Read(const Data& data, Template& value) {
    value = Template::Load(data.Text());
    if (!value) data.Fail(fmt::format("there is no template '{}'", data.Text()));
}

Data FieldCodec<Template>::Write(const Template& value) {
    return value ? Data::OfText(value.Path()) : Data();
}

Ref<Object> InstantiateAsleep(const Template& source) {
    Construction construction(source);
    // The largest count of steps finishes the tree in one call.
    construction.Continue(std::numeric_limits<int>::max());
    return construction.Result();
}

Ref<Object> Instantiate(const Template& source, Ref<Object> parent) {
    // An empty template has to stop here, because `GetBlueprint` throws for it.
    if (!source) return {};
    const Ref<Object> object = InstantiateAsleep(source);
    object->SetParent(parent, Keep::LocalPose);
    object->SetActive(StartsActive(source.GetBlueprint()));
    return object;
}

Ref<Object> Instantiate(const Template& source, Vec3 position, Ref<Object> parent, float angle) {
    if (!source) return {};
    const Ref<Object> object = InstantiateAsleep(source);
    object->SetParent(parent, Keep::LocalPose);
    // The world pose follows the parent, since a change of parent that keeps the local pose would
    // move the object. Both come before the switching on, so that nothing wakes in the wrong
    // place.
    object->SetPosition(position);
    object->SetAngle(angle);
    object->SetActive(StartsActive(source.GetBlueprint()));
    return object;
}
