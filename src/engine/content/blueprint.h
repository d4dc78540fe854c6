#pragma once

#include "engine/content/data.h"

struct ComponentType;

/// One object of a template with every `use`, parameter and override worked in, ready to be built.
struct Blueprint {
    /// A part of an abstract type adds no component: its fields go to all of the object's components of that kind.
    struct Part {
        const ComponentType* type;
        std::vector<Data::Entry> fields;
    };

    /// The outermost entry that speaks of this object.
    Data source;
    std::string name;
    /// Null where the template is silent.
    Data at, stand, z, angle, scale, active, tag, layer;
    std::vector<Part> parts;
    std::vector<Blueprint> children;

    /// Reads the template at this resource path. Faults are reported, and the entries that have them left out.
    static Blueprint Read(std::string_view path);
};
