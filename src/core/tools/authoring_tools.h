#pragma once

#include <array>
#include <map>

#include "core/enums.h"
#include "engine/content/data.h"
#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"

// Helpers for building content. None is placed in a scene that a player sees.

/// Draws a long guide line through its object, to line things up against.
class DrawGuides : public Component {
public:
    Color color{0, 1, 1, 1};
    bool isHorizontal = false;

    void Describe(Fields& fields) override;
    void Awake() override;
};

/// Turns a box measured in three dimensions into its object's flat collider, then removes itself.
class A1 : public Component {
public:
    Vec3 center, size;

    void Describe(Fields& fields) override;
    void Start() override;
};

/// Numbers objects: gives one field of each the next value of that field's enumeration.
class B1 : public Component {
public:
    std::vector<Ref<Object>> objs;
    std::string className = "ToyCollectInScene", fieldName = "lToolsEnum", startEnumName = "puzzle_LU";
    /// The enumeration that the field holds.
    const EnumNames* names = &NamesOf(LToolsEnum{});

    /// A field that is a list has the value appended.
    void OnGUI1();
    /// The value of a field, as a template would write it.
    static Data Process(Ref<Component> processObj, std::string_view name);

    void Describe(Fields& fields) override;
};

/// Lists the pictures below its object that are stretched or tiled, then removes itself.
class B222 : public Component {
public:
    void GetSR();

    void Describe(Fields& fields) override;
};

/// Moves its object's origin and leaves the children where they are.
class Repos : public Component {
public:
    /// The new local position.
    Vec3 asd;

    void CreTouShi();

    void Describe(Fields& fields) override;
};

/// Reads where the pieces of a figure lie from a JSON file of skins.
class SelectObjData : public Component {
public:
    /// A file in the content folder.
    std::string JsonPosInfo;
    /// The x, y, width and height of each slot.
    std::map<std::string, std::array<float, 4>> AllPosData;

    void ReadAllPosData();

    void Describe(Fields& fields) override;
};
