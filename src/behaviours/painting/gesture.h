#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/vec.h"

/// A drawn shape as a cloud of points, for the $P recogniser: its size, its place, and the order and direction of its
/// strokes do not matter.
class Gesture {
public:
    struct Point {
        Vec2 position;
        int strokeId = 0;
    };
    struct Match {
        std::string name;
        /// 1 for the very same shape, 0 for nothing like it.
        float score = 0;
    };

    Gesture(std::span<const Point> points, std::string name);

    /// `<Gesture Name="star"><Stroke><Point X="0" Y="-100"/>...</Stroke></Gesture>`, y pointing down.
    /// Nothing when it is unreadable or has no points.
    static std::optional<Gesture> FromXml(std::string_view xml);
    /// Only a plain file, and one no longer than a shape could be: a pipe or a device left in its place is not read.
    static std::optional<Gesture> FromXmlFile(const std::string& path);

    /// The template that this gesture is most like.
    Match Classify(std::span<const Gesture> templates) const;

private:
    std::string name_;
    /// Evenly spread along the strokes, scaled to a unit box, around the origin. Empty for a mere dot.
    std::vector<Vec2> cloud_;
};
