/*
 * Recognises a drawn shape by comparing point clouds. The constructor spreads a fixed number of
 * points evenly along the strokes, then centres and scales them, so that drawings and templates
 * can be compared directly. Classify pairs the points of two clouds greedily from several starting
 * points and keeps the template with the smallest distance. A shape without usable length has an
 * empty cloud, and Classify passes over it.
 */
#include "behaviours/painting/gesture.h"

#include <pugixml.hpp>

#include "engine/base/log.h"
#include "engine/math/rect.h"
#include "platform/plain_file.h"

namespace {

constexpr int kCloudPoints = 32;
/// Far more than the points of any shape drawn by hand.
constexpr size_t kMostFileBytes = 1 << 20;
/// Matching starts anew at every so many points: about the square root of their number.
constexpr int kStartStep = 5;
constexpr float kDistanceOfNoLikeness = 2;

using Points = std::span<const Gesture::Point>;

/// How far the pen travelled on the paper to reach the point at `index`.
float InkBefore(Points points, size_t index) {
    const Gesture::Point &from = points[index - 1], &to = points[index];
    // The jump from the end of one stroke to the start of the next counts as 0, since the pen was
    // lifted.
    return from.strokeId == to.strokeId ? Distance(from.position, to.position) : 0;
}

std::vector<Vec2> Resampled(Points points) {
    float ink = 0;
    for (size_t index = 1; index < points.size(); ++index) ink += InkBefore(points, index);
    // Written as a negation so that NaN is refused as well as 0.
    if (!(ink > 0) || std::isinf(ink)) return {};

    // 32 points have 31 gaps between them: 62 units of ink put a point at 0, 2, 4 and so on up to
    // 62.
    const float spacing = ink / (kCloudPoints - 1);
    std::vector<Vec2> cloud;
    float passed = 0;
    for (size_t index = 1; index < points.size(); ++index) {
        const float length = InkBefore(points, index);
        // The next point is due at `cloud.size() * spacing`. One long segment may take several,
        // and a segment of length 0 is skipped, which also avoids dividing by 0 below.
        while (length > 0 && cloud.size() < kCloudPoints && cloud.size() * spacing <= passed + length) {
            const float share = (cloud.size() * spacing - passed) / length;
            cloud.push_back(Lerp(points[index - 1].position, points[index].position, share));
        }
        passed += length;
    }
    // Rounding can leave the last point just out of reach, so the end of the drawing fills the
    // gap.
    cloud.resize(kCloudPoints, points.back().position);
    return cloud;
}

void Normalise(std::vector<Vec2>& cloud) {
    Rect box{cloud.front(), cloud.front()};
    Vec2 centroid;
    for (const Vec2 point : cloud) {
        box = box.Including(point);
        centroid += point / kCloudPoints;
    }
    // Both axes are divided by the longer side, which keeps the proportions: a box of 200 by 100
    // becomes 1 by 0.5.
    for (Vec2& point : cloud) point = (point - centroid) / std::max(box.Width(), box.Height());
}

/// Pairs each point of `from` with the nearest free one of `to`. Early pairs had more choice, so they weigh more.
float CloudDistance(const std::vector<Vec2>& from, std::vector<Vec2> to, int start) {
    float sum = 0;
    for (int turn = 0; turn < kCloudPoints; ++turn) {
        const Vec2 point = from[(start + turn) % kCloudPoints];
        const auto nearest = std::ranges::min_element(to, {}, [&](Vec2 other) { return Distance(point, other); });
        // The weight falls from 1 for the first pair to 1/32 for the last.
        sum += (1 - float(turn) / kCloudPoints) * Distance(point, *nearest);
        // `to` is the function's own copy, so the caller's cloud stays whole.
        to.erase(nearest);
    }
    return sum;
}

}  // namespace

Gesture::Gesture(std::span<const Point> points, std::string name) : name_(std::move(name)), cloud_(Resampled(points)) {
    if (!cloud_.empty()) Normalise(cloud_);
}

std::optional<Gesture> Gesture::FromXml(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    const pugi::xml_node root = document.child("Gesture");
    std::vector<Point> points;
    int strokeId = 0;
    for (const pugi::xml_node stroke : root.children("Stroke")) {
        for (const pugi::xml_node point : stroke.children("Point")) {
            // A missing coordinate reads as 0.
            points.push_back({{point.attribute("X").as_float(), point.attribute("Y").as_float()}, strokeId});
        }
        ++strokeId;
    }
    if (points.empty()) return std::nullopt;
    return Gesture(points, root.attribute("Name").value());
}

std::optional<Gesture> Gesture::FromXmlFile(const std::string& path) {
    try {
        const std::optional<std::string> xml = platform::ReadPlainFile(path, kMostFileBytes);
        return xml ? FromXml(*xml) : std::nullopt;
    } catch (const std::runtime_error& refused) {
        LogWarning("{}: {}", path, refused.what());
        return std::nullopt;
    }
}

Gesture::Match Gesture::Classify(std::span<const Gesture> templates) const {
    Match best;
    float least = INFINITY;
    for (const Gesture& known : templates) {
        if (cloud_.empty() || known.cloud_.empty()) continue;
        for (int start = 0; start < kCloudPoints; start += kStartStep) {
            // Greedy pairing depends on which cloud goes first, so both directions are tried and
            // the smaller distance counts.
            const float distance =
                std::min(CloudDistance(cloud_, known.cloud_, start), CloudDistance(known.cloud_, cloud_, start));
            if (distance >= least) continue;
            least = distance;
            // A distance of 0.5 scores 0.75, and 2 or more scores 0. The nearest template is named
            // even at 0; without any usable one the name stays empty.
            best = {known.name_, std::max(0.f, 1 - distance / kDistanceOfNoLikeness)};
        }
    }
    return best;
}
