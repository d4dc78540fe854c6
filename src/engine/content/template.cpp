#include "engine/content/template.h"

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/content/blueprint.h"
#include "engine/content/resources.h"
#include "engine/content/sheet_placement.h"

namespace {

struct Blueprints : std::map<std::string, Blueprint, std::less<>> {};

bool StartsActive(const Blueprint& blueprint) {
    bool active = true;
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
    const int layer = blueprint.layer.Or(object.Parent() ? object.Parent()->layer : 0);
    if (layer < 0 || layer >= kLayers) blueprint.layer.Fail("a layer is a whole number from 0 to 31");
    object.layer = layer;
    if (blueprint.stand) {
        const Vec2 foot = blueprint.stand.As<Vec2>();
        object.SetLocalPosition({foot, foot.y});
    } else if (blueprint.at.IsList()) {
        object.SetLocalPosition(blueprint.at.As<Vec3>());
    }
    if (blueprint.z) object.SetLocalZ(blueprint.z.Number());
    if (blueprint.angle) object.SetLocalAngle(blueprint.angle.Number());
    if (blueprint.scale) object.SetLocalScale(ReadScale(blueprint.scale));
}

/// Builds a sleeping tree in passes, so that a field can refer to any object or component in it.
class Builder {
public:
    Ref<Object> Build(const Blueprint& blueprint) {
        const Ref<Object> root = CreateObjects(blueprint, {}, {});
        for (const auto& [component, part] : components_) Guarded(component, [&] { component->Reset(); });
        for (const auto& [component, part] : components_) ReadFields(*component, *part);
        for (const auto& [object, part] : shared_) ReportingFaults([&] { ShareFields(*object, *part); });
        for (const auto& [component, part] : components_) {
            Guarded(component, [&] { ReportingFaults([&] { component->Loaded(); }); });
        }
        return root;
    }

private:
    Ref<Object> CreateObjects(const Blueprint& blueprint, Ref<Object> parent, const Sprite& parentAnchor) {
        const Ref<Object> object = Object::Create(blueprint.name, parent);
        object->source = blueprint.source.Where();
        object->SetActive(parent && StartsActive(blueprint));
        Sprite anchor;
        ReportingFaults([&] { anchor = PlaceBySheet(*object, blueprint, parentAnchor); });
        ReportingFaults([&] { SetProperties(*object, blueprint); });
        for (const Blueprint::Part& part : blueprint.parts) {
            if (part.type->create) {
                components_.emplace_back(object->Add(*part.type), &part);
            } else if (!part.fields.empty()) {
                shared_.emplace_back(object, &part);
            }
        }
        for (const Blueprint& child : blueprint.children) CreateObjects(child, object, anchor);
        return object;
    }

    static void ShareFields(const Object& object, const Blueprint::Part& part) {
        const std::vector<Ref<Component>> takers = object.AllOwn(part.type->includes);
        const Data& key = part.fields.front().key;
        if (takers.empty()) key.Fail(fmt::format("'{}' needs a {} on '{}'", key.Text(), part.type->name, object.name));
        for (const Ref<Component>& taker : takers) ReadFields(*taker, part);
    }

    static void ReadFields(Component& component, const Blueprint::Part& part) {
        if (part.fields.empty()) return;
        bool enabled = component.IsEnabled();
        Fields fields = Fields::Of(component);
        FIELDS(enabled);
        // In the order of `Describe`, so that a field may refine an earlier one, as `alpha` does `color`.
        std::vector<Data::Entry> entries = part.fields;
        std::ranges::sort(entries, {}, [&](const Data::Entry& entry) { return fields.Rank(entry.key.Text()); });
        for (const Data::Entry& field : entries) {
            ReportingFaults([&] { fields.Read(field, component.object, part.type->name); });
        }
        component.SetEnabled(enabled);
    }

    std::vector<std::pair<Ref<Component>, const Blueprint::Part*>> components_;
    std::vector<std::pair<Ref<Object>, const Blueprint::Part*>> shared_;
};

}  // namespace

bool Template::Exists(std::string_view path) {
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
    return source ? Builder().Build(source.GetBlueprint()) : nullptr;
}

Ref<Object> Instantiate(const Template& source, Ref<Object> parent) {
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
    object->SetPosition(position);
    object->SetAngle(angle);
    object->SetActive(StartsActive(source.GetBlueprint()));
    return object;
}
