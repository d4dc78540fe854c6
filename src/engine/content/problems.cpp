/*
 * Reports broken content rules without throwing, so that a check carries on after the first
 * problem and one run can show several, each with the source of the object concerned.
 */
#include "engine/content/problems.h"

#include "engine/base/log.h"
#include "engine/content/data.h"
#include "engine/scene/object.h"

void Problems::Add(std::string_view problem) const {
    const Object& object = *component_->object;
    Report(
        ContentError(fmt::format("{}: {} on '{}': {}", object.source, component_->Type().name, object.name, problem)));
}

void Problems::Require(bool holds, std::string_view problem) const {
    if (!holds) Add(problem);
}

void Problems::RequireChildren(std::initializer_list<std::string_view> paths) const {
    for (const std::string_view path : paths) {
        if (!component_->Child(path)) Add(fmt::format("needs a child '{}'", path));
    }
}

void Problems::RequireDescendants(std::initializer_list<std::string_view> names) const {
    for (const std::string_view name : names) {
        if (!component_->Find(name)) Add(fmt::format("needs an object '{}' somewhere below it", name));
    }
}

void CheckComponents(Ref<Object> root) {
    for (const Ref<Component>& component : root->GetAllInChildren<Component>(Hidden::Include)) {
        Problems problems(component);
        // A content fault thrown by one component's check is reported here, so that the components
        // after it are still checked.
        Guarded(component, [&] { ReportingFaults([&] { component->Check(problems); }); });
    }
}
