/*
 * Keeps two tables sorted by name, one of component classes and one of shorthands, which the
 * `REGISTER` macros fill during static initialisation and the `Find` functions read.
 */
#include "engine/scene/component_type.h"

#include <map>

namespace {

template <class T>
std::map<std::string_view, T>& Registry() {
    // Made on first use, so registration works in whatever order the static initialisers of
    // different source files run.
    static std::map<std::string_view, T> registry;
    return registry;
}

}  // namespace

bool ComponentType::Register(std::string_view className, ComponentOptions classOptions) {
    name = className;
    options = classOptions;
    // The first class under a name keeps it; a second one gets false.
    return Registry<const ComponentType*>().emplace(name, this).second;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Registry<const ComponentType*>().find(name);
    return found == Registry<const ComponentType*>().end() ? nullptr : found->second;
}

std::vector<const ComponentType*> ComponentType::All() {
    std::vector<const ComponentType*> all;
    for (const auto& [name, type] : Registry<const ComponentType*>()) all.push_back(type);
    return all;
}

bool Shorthand::Register(Shorthand shorthand) {
    return Registry<Shorthand>().emplace(shorthand.key, shorthand).second;
}

const Shorthand* Shorthand::Find(std::string_view key) {
    const auto found = Registry<Shorthand>().find(key);
    return found == Registry<Shorthand>().end() ? nullptr : &found->second;
}
