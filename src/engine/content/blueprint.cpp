/*
 * Expands a template into a tree of blueprints, which holds data only and builds no scene objects.
 * An entry starts from the template it uses, or from a bare object, and its own keys are then laid
 * over that in the order written, so what comes later wins. Each key ends up as a property, a
 * child, a patch of an inherited child, or fields of a component part. Most faults are caught
 * around a single key or child, so the rest of the template still applies.
 */
#include "engine/content/blueprint.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/content/parameters.h"
#include "engine/content/template.h"
#include "engine/scene/component_type.h"

namespace {

constexpr std::pair<std::string_view, Data Blueprint::*> kProperties[] = {
    {"at", &Blueprint::at},       {"stand", &Blueprint::stand}, {"z", &Blueprint::z},
    {"angle", &Blueprint::angle}, {"scale", &Blueprint::scale}, {"active", &Blueprint::active},
    {"tag", &Blueprint::tag},     {"layer", &Blueprint::layer},
};

const ComponentType& TypeNamed(const Data& name) {
    const ComponentType* type = ComponentType::Find(name.Text());
    if (!type) name.Fail(fmt::format("'{}' is neither a key of an object nor a component", name.Text()));
    if (!type->create) name.Fail(fmt::format("{} is abstract", name.Text()));
    return *type;
}

/// The object's `index`th component of this type, added when it has no such one yet.
Blueprint::Part& PartOf(Blueprint& object, const ComponentType& type, int index = 0) {
    // The index counts down only on parts of the right type, since the type is tested first. Index
    // 1 thus finds the second such part, wherever it stands among the others.
    for (Blueprint::Part& part : object.parts) {
        if (part.type == &type && index-- == 0) return part;
    }
    return object.parts.emplace_back(Blueprint::Part{&type});
}

void SetField(Blueprint::Part& part, const Data::Entry& field) {
    for (Data::Entry& earlier : part.fields) {
        if (!earlier.key.Is(field.key.Text())) continue;
        // Replaces the key along with the value, so that a later error points to the entry that
        // won. The field keeps its place in the order.
        earlier = field;
        return;
    }
    part.fields.push_back(field);
}

/// Forgets what a shorthand said about this field of all components of a kind, when `type` is of that kind.
void OverruleShared(Blueprint& object, const ComponentType& type, const Data& key) {
    for (Blueprint::Part& shared : object.parts) {
        // Only parts of abstract types are shared; a concrete part belongs to one component.
        if (shared.type->create) continue;
        std::erase_if(shared.fields, [&](const Data::Entry& field) {
            // `includes` tests an actual component, so a temporary one is made just for the
            // question.
            return field.key.Is(key.Text()) && shared.type->includes(std::unique_ptr<Component>(type.create()).get());
        });
    }
}

void ApplyComponent(Blueprint& object, const Data& name, const Data& fields) {
    const ComponentType& type = TypeNamed(name);
    if (fields.Is("none")) {
        std::erase_if(object.parts, [&](const Blueprint::Part& part) { return part.type == &type; });
        return;
    }
    // The nth item of a list goes to the nth component of this type, and a single map counts as a
    // list of one. Two items laid over one inherited component change that one and add a second.
    int index = 0;
    for (const Data& one : fields.IsList() ? fields.Items() : std::span(&fields, 1)) {
        Blueprint::Part& part = PartOf(object, type, index++);
        for (const Data::Entry& field : one.Entries()) {
            SetField(part, field);
            OverruleShared(object, type, field.key);
        }
    }
}

void ApplyShorthand(Blueprint& object, const Shorthand& shorthand, const Data& key, const Data& value) {
    if (!value) return;
    // This key stands nowhere in the file, so it borrows the place of the shorthand's key for
    // error messages.
    const auto written = [&](std::string_view text) { return Data::OfText(std::string(text)).WrittenAt(key); };
    SetField(PartOf(object, *ComponentType::Find(shorthand.component)), {written(shorthand.field), value});
}

void Retype(Blueprint& object, const Data& from, const Data& to) {
    const auto part = std::ranges::find(object.parts, &TypeNamed(from), &Blueprint::Part::type);
    if (part == object.parts.end()) from.Fail(fmt::format("'{}' has no {} to retype", object.name, from.Text()));
    // Only the first part of the old type changes, and it keeps the fields gathered so far.
    part->type = &TypeNamed(to);
}

/// Expands one template, following its `use`s.
class Expander {
public:
    Blueprint Use(const Data& path, const Data& arguments) {
        if (!Template::Exists(path.Text())) path.Fail(fmt::format("there is no template '{}'", path.Text()));
        if (Contains(inUse_, path.Text())) path.Fail(fmt::format("'{}' ends up using itself", path.Text()));
        const Data file = WithParameters(Data::Load(path.Text() + ".yaml"), arguments);

        // The copy keeps the list of open templates specific to this branch: a template may use
        // another twice side by side, but a chain that leads back to itself fails above.
        Expander inner = *this;
        inner.inUse_.push_back(path.Text());
        Blueprint object = inner.Expand(file);
        // "props/lamp" gives "lamp". Without a slash, `npos + 1` wraps to 0 and the whole path is
        // the name.
        if (!file["name"]) object.name = path.Text().substr(path.Text().rfind('/') + 1);
        return object;
    }

private:
    Blueprint Expand(const Data& entry) {
        if (entry["with"] && !entry["use"]) entry.Fail("'with' needs a 'use'");
        Blueprint object = entry["use"] ? Use(entry["use"], entry["with"]) : Blueprint{.name = "Object"};
        Apply(object, entry);
        return object;
    }

    void Apply(Blueprint& object, const Data& entry) {
        object.source = entry;
        // Goes before the other keys, wherever it is written, so that they already meet the new
        // type.
        for (const auto& [from, to] : entry["retype"].Entries()) Retype(object, from, to);
        for (const auto& [key, value] : entry.Entries()) ReportingFaults([&] { ApplyKey(object, key, value); });
    }

    void ApplyKey(Blueprint& object, const Data& key, const Data& value) {
        if (key.Is("use") || key.Is("with") || key.Is("params") || key.Is("retype")) return;
        // A new position drops an inherited `stand`; one written after `at` in the same entry
        // still counts.
        if (key.Is("at") && value) object.stand = {};
        for (const auto& [name, property] : kProperties) {
            if (!key.Is(name)) continue;
            if (value) object.*property = value;
            return;
        }

        if (key.Is("name")) {
            object.name = value.Text();
        } else if (key.Is("children")) {
            for (const Data& child : value.Items()) ReportingFaults([&] { object.children.push_back(Expand(child)); });
        } else if (key.Is("patch")) {
            for (const auto& [path, change] : value.Entries()) Patch(object, path, path.Text(), change);
        } else if (const Shorthand* shorthand = Shorthand::Find(key.Text())) {
            ApplyShorthand(object, *shorthand, key, value);
        } else {
            ApplyComponent(object, key, value);
        }
    }

    // Walks down one name per call: "body/arm" looks up "body" here and passes "arm" on. `path`
    // stays whole, as errors are reported at its place.
    void Patch(Blueprint& parent, const Data& path, std::string_view rest, const Data& change) {
        const std::string_view name = TakeUntil(rest, '/');
        const auto child = std::ranges::find(parent.children, name, &Blueprint::name);
        if (child == parent.children.end()) path.Fail(fmt::format("'{}' has no child '{}'", parent.name, name));
        if (!rest.empty()) {
            Patch(*child, path, rest, change);
        } else if (change.Is("none")) {
            parent.children.erase(child);
        } else if (change["use"]) {
            *child = Expand(change);
            // Keeps the old name, so that later patches still find the replacement.
            if (!change["name"]) child->name = name;
        } else {
            Apply(*child, change);
        }
    }

    std::vector<std::string> inUse_;
};

}  // namespace

Blueprint Blueprint::Read(std::string_view path) {
    Blueprint object;
    ReportingFaults([&] { object = Expander().Use(Data::OfText(std::string(path)), {}); });
    return object;
}
