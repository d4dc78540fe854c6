/*
 * Moves background life with tweens: cars repeat a straight drive, and fish alternate between a
 * swim and a bobbing rest. A fish asks its Port_FishMoveRange for each new goal, and the pond
 * draws random points in a box until one falls inside its outline. Goals and fish positions are
 * both local, which works because they share a parent.
 */
#include "behaviours/passing_by.h"

#include <charconv>

#include "core/util/polygon_geometry.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/tween/axis_moves.h"
#include "engine/tween/local_axis_moves.h"
#include "engine/tween/moves.h"

REGISTER(GoCar);
REGISTER(Port_FishMoveRange);
REGISTER(Port_FishMove);

namespace {

constexpr float kRoadLength = 60;
constexpr float kDriveSeconds = 25;
constexpr float kTurnRoundSeconds = 1;
constexpr float kStartScatterSeconds = 1.5f;
constexpr int kMostDraws = 100;
constexpr float kLongestBobDelay = 0.3f;
constexpr float kShortestRest = 3, kLongestRest = 8;

/// The number after the first "_", or 0.
int NumberIn(std::string_view name) {
    TakeUntil(name, '_');
    int number = 0;
    // "car_3" gives 3. Without digits the conversion fails and leaves number at 0.
    std::from_chars(name.data(), name.data() + name.size(), number);
    return number;
}

}  // namespace

void GoCar::Describe(Fields& fields) {
    FIELDS(sps, isX, isAdd);
}

void GoCar::Check(Problems& problems) const {
    REQUIRE_FIELDS(sps);
    problems.RequireComponent<SpriteRenderer>();
}

void GoCar::Start() {
    if (!isX) return;
    const float initPos = object->XY().x;
    const float targetPos = initPos + (isAdd ? kRoadLength : -kRoadLength);
    const int initTime = NumberIn(Name());
    // The pause lets the car stand at the end of its road; the next pass takes it back to the start.
    Sequence(this)
        .Append(MoveX(this, targetPos, kDriveSeconds).Ease(Linear))
        .Call([this] { Get<SpriteRenderer>()->sprite = Random::Pick(sps); })
        .Wait(kTurnRoundSeconds)
        .Loops(kForever)
        .Delay(2 * initTime + Random::Real(0, kStartScatterSeconds));
}

void Port_FishMoveRange::Describe(Fields& fields) {
    FIELDS(range_Tfs, lRangePoint, rRangePoint);
}

void Port_FishMoveRange::Check(Problems& problems) const {
    REQUIRE_FIELDS(range_Tfs, lRangePoint, rRangePoint);
}

void Port_FishMoveRange::InitPos() {
    range_V3s.clear();
    for (const Ref<Object>& marker : range_Tfs) range_V3s.push_back(marker->LocalPosition().xy());
}

Vec2 Port_FishMoveRange::GetNextPoint() {
    // The outline is read once and kept; if markers move later, InitPos has to be called again.
    if (range_V3s.empty()) InitPos();
    const Vec3 left = lRangePoint->LocalPosition(), right = rRangePoint->LocalPosition();
    // The number of draws is limited, so a thin outline in a large box cannot hold up the frame.
    for (int draw = 0; draw < kMostDraws; ++draw) {
        const Vec2 point{Random::Real(left.x, right.x), Random::Real(left.y, right.y)};
        if (MyHelper::IsInPolygon(point, range_V3s)) return point;
    }
    // No draw hit the pond, so the first marker serves as the goal.
    return range_V3s.at(0);
}

void Port_FishMove::Describe(Fields& fields) {
    FIELDS(fishMoveRange, swimSpeed, idleMoveY, idleDuration);
}

void Port_FishMove::Check(Problems& problems) const {
    REQUIRE_FIELDS(fishMoveRange);
}

void Port_FishMove::OnDisable() {
    idleTween.Kill();
}

Routine Port_FishMove::Swim() {
    while (true) {
        const Vec2 from = object->LocalPosition().xy(), to = fishMoveRange->GetNextPoint();
        // A new speed for each swim: 3 units at 1.5 units a second take 2 seconds.
        const float seconds = Distance(from, to) / Random::Real(swimSpeed.x, swimSpeed.y);
        // Replaces the whole scale, so a size set on the fish itself does not last; a goal
        // straight above or below turns it left.
        object->SetLocalScale({to.x > from.x ? 1.f : -1.f, 1, 1});
        // The bob also drives the local y, so it has to end before the swim takes over.
        idleTween.Kill();
        moveTween.Replace(MoveLocal(this, to, seconds).Ease(InOutSine));
        co_await Seconds(seconds);

        // Yoyo swings between the goal's height and idleMoveY above it. The next swim starts from
        // wherever the bob has got to, so the fish does not jump.
        idleTween.Replace(MoveLocalY(this, to.y + idleMoveY, Random::Real(idleDuration.x, idleDuration.y)))
            .Ease(InOutSine)
            .Loops(kForever, Yoyo)
            .Delay(Random::Real(0, kLongestBobDelay));
        co_await Seconds(Random::Real(kShortestRest, kLongestRest));
    }
}
