#pragma once

#include <memory>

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

/// Builds a template as `InstantiateAsleep` does, a few steps at a time, so that a large one can be spread over frames.
/// A step is an object made or one of the passes over a component; the tree sleeps until it is finished and after.
class Construction {
public:
    /// An empty template builds nothing.
    explicit Construction(const Template& source);
    ~Construction();
    Construction(const Construction&) = delete;
    Construction& operator=(const Construction&) = delete;

    /// Takes up to `steps` more; true once all is built, or once the unfinished tree has been destroyed.
    bool Continue(int steps);
    /// The top of the tree, once `Continue` has been called; whole once it has returned true.
    Ref<Object> Result() const;

private:
    class Builder;
    std::unique_ptr<Builder> builder_;
};
