/*
 * Lets fish swim between random points of a polygon, bobbing and resting at each. FishMoveRange
 * draws the points, and Swimmer adds the swimming loop to either Component or Toys. FishMove1 can
 * also be picked up: a touch stops the loop, and letting go starts it again after a pause. The
 * mouseDown flag both bars StartSwim and sets the fish's size, so it has to change before either
 * is used.
 */
#include "behaviours/fish.h"

#include "core/my_const.h"
#include "core/util/polygon_geometry.h"
#include "engine/base/random.h"
#include "engine/tween/local_axis_moves.h"
#include "engine/tween/moves.h"

REGISTER(FishMoveRange);
REGISTER(FishMove);
REGISTER(FishMove1);

namespace {

constexpr int kMostDraws = 100;
constexpr float kBobHeight = 0.1f;
/// A finger that moves less than this in a frame does not turn the fish.
constexpr float kTurningStep = 0.01f;

float RestSeconds() {
    return Random::Real(3, 8);
}

Tween Bob(Ref<Object> fish) {
    // Bobs up from the height at the time of the call, so it must be made after the swim has
    // ended.
    return MoveLocalY(fish, fish->LocalPosition().y + kBobHeight, Random::Real(0.7f, 1.2f))
        .Delay(Random::Real(0, 0.3f))
        .Ease(InOutSine)
        .Loops(kForever, Yoyo);
}

}  // namespace

void FishMoveRange::Describe(Fields& fields) {
    FIELDS(range_Tfs, lRangePoint, rRangePoint);
}

void FishMoveRange::Check(Problems& problems) const {
    problems.Require(range_Tfs.size() >= 3 && lRangePoint && rRangePoint, "needs three corners and a box round them");
}

std::optional<Vec2> FishMoveRange::TryNextPoint_World() const {
    std::vector<Vec2>& outline = outline_;
    outline.clear();
    // The corners are read anew on each call, so the range may move. The buffer is kept between
    // calls to spare an allocation.
    for (const Ref<Object>& corner : range_Tfs) outline.push_back(corner->XY());
    const Vec2 a = lRangePoint->XY(), b = rRangePoint->XY();
    for (int draw = 0; draw < kMostDraws; ++draw) {
        const Vec2 point{Random::Real(a.x, b.x), Random::Real(a.y, b.y)};
        // Draws from the box until a point falls inside the outline. If the outline fills half the
        // box, two draws are enough on average; a very thin one may use up all 100.
        if (MyHelper::IsInPolygon(point, outline)) return point;
    }
    return std::nullopt;
}

Vec2 FishMoveRange::GetNextPoint_World() const {
    // The fallback is evaluated even when a point was found, and at() throws on an empty list, so
    // the corners that Check asks for are needed every time.
    return TryNextPoint_World().value_or(range_Tfs.at(0)->XY());
}

template <class Base>
void Swimmer<Base>::Describe(Fields& fields) {
    Base::Describe(fields);
    FIELDS(fishMoveRange, swimSpeed);
}

template <class Base>
void Swimmer<Base>::Check(Problems& problems) const {
    Base::Check(problems);
    problems.Require(fishMoveRange && swimSpeed > 0, "a fish needs a `fishMoveRange` and a speed");
}

template <class Base>
void Swimmer<Base>::StartSwim() {
    // Stopping first keeps two loops from steering the same fish.
    StopSwim();
    if (!mouseDown) swimming_ = this->Run(Swimming());
}

template <class Base>
void Swimmer<Base>::StopSwim() {
    swimming_.Stop();
    // The tween runs apart from the routine and would carry the fish on without it.
    moveTween.Kill();
}

template <class Base>
Routine Swimmer<Base>::Swimming() {
    const Ref<Object> fish = this->object;
    while (true) {
        const Vec2 from = fish->LocalPosition().xy(), to = fish->Parent()->ToLocal(fishMoveRange->GetNextPoint_World());
        SwimDirection(from.x < to.x);
        // Lasts distance over speed: 6 units at a speed of 2 take 3 seconds. Easing makes that the
        // average speed.
        co_await moveTween.Replace(MoveLocal(fish, to, Distance(from, to) / swimSpeed)).Ease(InOutSine);
        // The bob never ends by itself. It sits in the same slot as the swim, so the next swim
        // replaces it.
        moveTween.Replace(Bob(fish));
        co_await Seconds(RestSeconds());
    }
}

template <class Base>
void Swimmer<Base>::SwimDirection(bool isRight) {
    const float size = mouseDown ? MyConst::dragScale : 1;
    // The sign of x is the way the fish faces. The whole scale is overwritten, so a free fish is
    // always of size 1.
    this->object->SetLocalScale({isRight ? size : -size, size, size});
}

// The bodies of the template are in this file, so a Swimmer on another base needs its own line
// here.
template class Swimmer<Component>;
template class Swimmer<Toys>;

void FishMove1::Start() {
    // It may have turned round already.
    startScale = Vec3::All(1);
    Toys::Start();
    MyOnTouchDown.Add(this, [this] {
        mouseDown = true;
        lastTouchPos_W = startTouchPos_W;
        // A fish caught again during its pause must not swim off from the finger when the pause
        // runs out.
        pause_.Stop();
        StopSwim();
        KillScale();
        SwimDirection(object->LocalScale().x > 0);
    });
}

void FishMove1::DragMove() {
    Toys::DragMove();
    // The exchange stores the new position and hands back the old one, which gives the step since
    // the last drag.
    const float step = touchPos_W.x - std::exchange(lastTouchPos_W, touchPos_W).x;
    if (std::abs(step) > kTurningStep) SwimDirection(step > 0);
}

void FishMove1::MouseUp() {
    mouseDown = false;
    // Dividing keeps the sign, so a fish held facing left settles at -1 and still faces left.
    Settle(object->LocalScale() / MyConst::dragScale);
    pause_ = After(Random::Real(1, 2), [this] {
        // The parent goes back first, because the z set next is measured from it.
        object->SetParent(startParent);
        object->SetLocalZ(startPosL.z);
        SetThisSortingOrder(startSortingOrder);
        StartSwim();
    });
}
