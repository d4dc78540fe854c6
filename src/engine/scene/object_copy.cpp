/*
 * Copies a whole object tree in two passes: CopyShape builds the objects and bare components and
 * fills `redirects`, then Copy walks those pairs to fill in the components' fields. The copy stays
 * inactive and without a parent until its fields are in place.
 */
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace {

/// Makes the objects and bare components of the copy, and notes which stands for which.
Ref<Object> CopyShape(const Object& original, Ref<Object> parent, bool active, Redirects& redirects) {
    const Ref<Object> copy = Object::Create(original.name, parent);
    copy->SetActive(active);
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->source = original.source;
    copy->SetLocalPosition(original.LocalPosition());
    copy->SetLocalAngle(original.LocalAngle());
    copy->SetLocalScale(original.LocalScale());
    redirects.pairs.emplace_back(&original, copy);

    for (const auto& component : original.Components()) {
        const Ref<Component> twin = copy->Add(component->Type());
        twin->SetEnabled(component->IsEnabled());
        redirects.pairs.emplace_back(component.get(), twin);
    }
    for (const Ref<Object>& child : original.ChildList()) CopyShape(*child, copy, child->IsActive(), redirects);
    return copy;
}

}  // namespace

Ref<Object> Object::Copy(Ref<Object> parent) const {
    Redirects redirects;
    // All pairs must be noted before the first CopyFrom, since a field may refer to something made
    // later.
    const Ref<Object> copy = CopyShape(*this, {}, false, redirects);
    for (const auto& [original, twin] : redirects.pairs) {
        if (const Ref<Component> component = twin.As<Component>()) {
            Fields::Of(*component).CopyFrom(Fields::Of(*original.As<Component>()), redirects);
        }
    }
    copy->SetParent(parent, Keep::LocalPose);
    // CopyShape was given false for the top object, so the original's own flag is put back last.
    copy->SetActive(active_);
    return copy;
}
