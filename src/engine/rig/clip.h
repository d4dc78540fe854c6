#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/tween/easing.h"

/// How one bone stands and looks at one moment.
struct BonePose {
    static constexpr int kRestPicture = -1;

    // From its rest pose.
    Vec2 shift;
    float turn = 0;
    Vec2 scale{1, 1};

    float alpha = 1;
    Color color;
    /// An index into the rig's pictures.
    int picture = kRestPicture;

    /// The share `weight` of the way to `other`, whose picture it shows.
    BonePose Towards(const BonePose& other, float weight) const;
};

NAMED_ENUM(BoneChannel, x, y, turn, scale, scaleX, scaleY, alpha, color, picture);

/// The keys of one channel of one bone. Times are shares of the clip's length.
struct Curve {
    struct Key {
        float time = 0;
        float number = 0;
        Color color;
        /// Leads to this key from the one before.
        Easing easing = InOutSine;
    };

    int bone = 0;
    BoneChannel channel = BoneChannel::x;
    float lag = 0;
    std::vector<Key> keys;

    void Apply(float progress, BonePose& pose) const;
};

/// One named animation of a rig.
struct Clip {
    std::string name;
    float length = 1;
    /// How often it plays unless told otherwise; 0 is for ever.
    int plays = 0;
    std::vector<Curve> curves;

    /// Sets the channels that it keys, and leaves the others as they are.
    void Apply(float progress, std::span<BonePose> poses) const;
};
