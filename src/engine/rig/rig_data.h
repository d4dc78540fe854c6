#pragma once

#include "engine/content/data.h"
#include "engine/rig/clip.h"

/// A file "<path>.rig.yaml": bones and clips, still without the places and pictures that a sheet gives them.
struct RigData {
    static constexpr std::string_view kEnding = ".rig.yaml";
    static constexpr int kRoot = 0;
    static constexpr int kNoPicture = 0;

    struct Bone {
        Data name;
        int parent = kRoot;
        /// A point or the id of a marker; null when the bone rests where it is drawn.
        Data at;
        float turn = 0;
        Vec2 scale{1, 1};
        /// Its alpha and colour at rest.
        BonePose rest;
        int picture = kNoPicture;
        /// The pictures that code may choose by index.
        std::vector<int> choices;
    };

    Data sheet;
    Data origin;
    /// The root, then the others back to front.
    std::vector<Bone> bones;
    /// Indexes of the bones, each after its parent.
    std::vector<int> parentsFirst;
    /// The ids of all pictures that bones and clips name, "none" first.
    std::vector<Data> pictures;
    std::vector<Clip> clips;

    /// Read once a run. Throws a `ContentError` for a fault in the file.
    static const RigData& Load(const Data& path);

    /// -1 when there is none.
    int FindBone(std::string_view name) const;
    const Clip* FindClip(std::string_view name) const;
};
