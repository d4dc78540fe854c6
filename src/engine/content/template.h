#pragma once

#include "engine/content/field_codecs.h"

struct Blueprint;

/// Names a file "content/<path>.yaml" that describes an object and its children. A small value, and a field type.
class Template {
public:
    Template() = default;

    /// Empty when there is no such file.
    static Template Load(std::string_view path);
    static bool Exists(std::string_view path);

    explicit operator bool() const { return !path_.empty(); }
    bool operator==(const Template&) const = default;

    const std::string& Path() const { return path_; }
    /// The name that its objects get: the file's `name`, or else the last part of the path.
    const std::string& Name() const;
    /// Read on first use.
    const Blueprint& GetBlueprint() const;

private:
    std::string path_;
};

DECLARE_FIELD_CODEC(Template);

/// Builds the template under `parent`, in the local pose that the template gives. An empty template gives nothing.
Ref<Object> Instantiate(const Template& source, Ref<Object> parent = {});
/// The same at a place and angle in the world; the scale is the template's own.
Ref<Object> Instantiate(const Template& source, Vec3 position, Ref<Object> parent = {}, float angle = 0);
/// Builds it at the top level and switched off, so that nothing in it has woken.
Ref<Object> InstantiateAsleep(const Template& source);
