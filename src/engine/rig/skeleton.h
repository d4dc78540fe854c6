#pragma once

#include "engine/graphics/sprite.h"
#include "engine/math/affine.h"
#include "engine/rig/rig_data.h"

/// A rig laid over its sheet: where each bone rests and what each picture is. Shared by all who look the same.
struct Skeleton {
    const RigData& rig;
    /// For each bone, from its parent.
    std::vector<Vec2> offsets;
    /// For each of the rig's picture ids.
    std::vector<Sprite> sprites;
    /// Around the rest pose.
    Rect bounds;

    /// `skin`, unless null, names a sheet whose ids win over those of the rig's own. Throws a `ContentError`.
    static const Skeleton& Of(const Data& rigPath, const Data& skin);

    void Rest(std::vector<BonePose>& poses) const;
    /// Works out each bone's map into the rig's space.
    void Place(std::span<const BonePose> poses, std::vector<Affine>& places) const;
};
