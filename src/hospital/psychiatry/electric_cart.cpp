/*
 * Drives a cart along a chain of points and keeps its battery. Boarding starts the motor sound and
 * PlayAction, which picks the next point ahead; MoveToNext and Arrived then call each other point
 * by point, with direction deciding which way the index runs. The far end costs a bar and turns
 * the cart round, and point 0 ends the trip and may start charging. LateUpdate handles the motor
 * sound according to isMoving.
 */
#include "hospital/psychiatry/electric_cart.h"

#include <limits>

#include "core/coroutine_helper.h"
#include "core/sound/audio_manager.h"
#include "core/sound/sounds/specialists.h"
#include "engine/content/require_fields.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "engine/tween/colours.h"
#include "engine/tween/moves.h"

REGISTER(Yi_DianDongChe);

namespace {

constexpr auto kWaiting = "moren", kCharging = "chongdian";

/// The nearest point to `point` on the segment from `from` to `to`.
Vec2 NearestOnSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float lengthSquared = Dot(along, along);
    // Two points in the same place give no direction, and this return avoids a division by zero.
    if (lengthSquared <= 0) return from;
    // The clamp keeps the result between the ends. For (1, 2) and a segment from (0, 0) to (4, 0)
    // the fraction is 4 / 16, which gives (1, 0).
    return from + along * Clamp(Dot(point - from, along) / lengthSquared, 0.f, 1.f);
}

}  // namespace

void Yi_DianDongChe::Describe(Fields& fields) {
    Chair::Describe(fields);
    FIELDS(DianLiang, DianLiangVale, ChongDianZhuang, initPointIndex, ConveyorPoint, speed, closePath, direction);
}

void Yi_DianDongChe::Check(Problems& problems) const {
    Chair::Check(problems);
    REQUIRE_FIELDS(ChongDianZhuang, ConveyorPoint);
    // The case takes entry 0, so DianLiangVale, from 1 to 3, is also the index of the topmost lit
    // bar.
    problems.Require(DianLiang.size() == kFullBattery + 1, "the battery is its case and three bars");
    if (ConveyorPoint) {
        problems.Require(ConveyorPoint->ChildCount() >= 2, "a path needs two points at least");
        problems.Require(initPointIndex >= 0 && initPointIndex < ConveyorPoint->ChildCount(),
                         "`initPointIndex` names a point of the path");
    }
    problems.Require(speed > 0, "a cart that drives needs a speed");
    if (ChongDianZhuang) ChongDianZhuang->RequireClips(problems, {kWaiting, kCharging});
}

void Yi_DianDongChe::Start() {
    Chair::Start();
    onChildAdded.Add(this, [this] { Board(); });
}

void Yi_DianDongChe::OnEnable() {
    // Charging stops with the room; coming back, the station goes on where it was.
    if (DianLiangVale < kFullBattery && ChongDianZhuang->Current() == kCharging && !IsDriving()) {
        // The clip tells that charging was under way, as PlayAction and a full battery both set it
        // back to waiting. Bars already regained are kept; the step that was interrupted starts
        // afresh.
        StartCharging();
    }
}

std::vector<Ref<Object>> Yi_DianDongChe::Points() const {
    const auto points = ConveyorPoint->ChildList();
    return {points.begin(), points.end()};
}

void Yi_DianDongChe::Board() {
    motor_.Stop();
    motor_ = PlaySoundAt(Sound::diandongChair, object->XY(), true);
    // Only the flag waits half a second; PlayAction below sets the cart moving at once. Until then
    // LateUpdate leaves the sound where it began.
    CoroutineUtils::StartCoroutine_z(Delay(Seconds(kStartDelaySeconds), {this, [this] { isMoving = 1; }}));
    PlayAction();
}

void Yi_DianDongChe::PlayAction() {
    ChongDianZhuang->Loop(kWaiting);
    // Nothing more is put in while it drives.
    SetColliderOn(false);
    pintoToPolygonMinDist(object->XY(), Points(), leftPoint, rightPoint);
    move_.Kill();
    ChuanSong(leftPoint, rightPoint);
}

Vec2 Yi_DianDongChe::pintoToPolygonMinDist(Vec2 point, const std::vector<Ref<Object>>& points, Ref<Object>& leftPoint,
                                           Ref<Object>& rightPoint) const {
    leftPoint = points[initPointIndex];
    rightPoint = points.back();
    Vec2 nearest = points.front()->XY();
    float best = std::numeric_limits<float>::max();
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 onSegment = NearestOnSegment(point, points[i - 1]->XY(), points[i]->XY());
        // A tie keeps the earlier segment.
        if (const float distance = (point - onSegment).Length(); distance < best) {
            best = distance;
            nearest = onSegment;
            // The end of the segment is taken, not its start, so the cart goes forward. On points
            // (0, 0), (4, 0), (4, 4) a cart at (1, 0) is nearest to the first segment and heads
            // for (4, 0).
            leftPoint = points[i];
        }
    }
    return nearest;
}

void Yi_DianDongChe::ChuanSong(Ref<Object> leftPoint, Ref<Object> rightPoint) {
    // A trip ends any charging under way, and the bars gained so far remain.
    StopRoutine("ChongDiangIng");
    const std::vector<Ref<Object>> points = Points();
    const auto found = std::ranges::find(points, direction == Direction::left ? rightPoint : leftPoint);
    MoveToNext(object, found == points.end() ? 0 : int(found - points.begin()));
}

void Yi_DianDongChe::MoveToNext(Ref<Object> tran, int indexPoint) {
    move_.Kill();
    const Ref<Object> parent = tran->Parent();
    const Vec3 to = parent ? parent->ToLocal(Points()[indexPoint]->Position()) : Points()[indexPoint]->Position();
    const Vec3 from = tran->LocalPosition();
    // Distance and speed are both in the parent's units: 12 units at speed 6 take 2 seconds.
    const float seconds = Vec2(to.x - from.x, to.y - from.y).Length() / speed;
    move_.Replace(MoveLocal(tran, Vec2(to.x, to.y), seconds).Ease(Linear).OnComplete(this, [this, tran, indexPoint] {
        Arrived(tran, indexPoint);
    }));
}

void Yi_DianDongChe::Arrived(Ref<Object> tran, int indexPoint) {
    const int count = int(Points().size());
    if (direction == Direction::right) {
        if (indexPoint + 1 < count) return MoveToNext(tran, indexPoint + 1);
        // The far end: a bar of the battery is used up.
        if (DianLiangVale > 0) {
            // The bar is faded before the count drops, because the old count is its index: at 3,
            // entry 3 fades and 2 remain.
            Fade(DianLiang[DianLiangVale], 0, kBarFadeSeconds);
            --DianLiangVale;
        }
        if (!closePath) return;
        direction = Direction::left;
        // Heading left, ChuanSong aims at rightPoint, the last point. The cart already stands
        // there, so this first move has no length and the next goes to the point before it.
        return ChuanSong(leftPoint, rightPoint);
    }
    if (indexPoint - 1 >= 0) return MoveToNext(tran, indexPoint - 1);
    isMoving = 2;
    if (DianLiangVale == 0) StartCharging();
    direction = Direction::right;
    SetColliderOn(true);
}

void Yi_DianDongChe::SetColliderOn(bool on) const {
    if (const Ref<Collider> collider = this_Coll2D()) collider->SetEnabled(on);
}

void Yi_DianDongChe::StartCharging() {
    ChongDianZhuang->Loop(kCharging);
    // An earlier routine is stopped first, since two at once would both raise DianLiangVale.
    StopRoutine("ChongDiangIng");
    charging_ = Run(ChongDiangIng(), "ChongDiangIng");
}

Routine Yi_DianDongChe::ChongDiangIng() {
    while (DianLiangVale < kFullBattery) {
        co_await Seconds(kChargeStepSeconds);
        // Here the count rises first, the reverse of Arrived, so that it indexes the bar being
        // lit. From empty, three steps of 3 seconds fill the battery.
        ++DianLiangVale;
        Fade(DianLiang[DianLiangVale], 1, kBarFadeSeconds);
    }
    ChongDianZhuang->Loop(kWaiting);
}

void Yi_DianDongChe::LateUpdate() {
    if (isMoving == 1) {
        if (const Ref<AudioSourceItem> player = motor_.Item()) player->object->SetPosition(object->Position());
    } else if (isMoving == 2) {
        motor_ = AudioManager::Instance()->StopSound(motor_);
        isMoving = 0;
    }
}
