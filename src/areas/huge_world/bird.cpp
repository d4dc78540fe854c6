#include "areas/huge_world/bird.h"

#include "core/game_object_pool.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/rig/rig.h"
#include "engine/tween/local_axis_moves.h"
#include "engine/tween/rotations.h"
#include "engine/tween/scales.h"
#include "interaction/goods.h"
#include "interaction/hit_sth.h"

REGISTER(HW_Bird);

namespace {

/// Where, in the bird's own units, a feather comes loose, and how far across its drift starts.
constexpr float kLooseX[] = {-1.3f, 1.7f}, kLooseY[] = {-0.4f, 0}, kDriftFromX[] = {-0.7f, 1.2f};
/// How far above its resting place the feather starts, turned upside down and too small to see.
constexpr float kDriftFromY[] = {1.2f, 1.5f};
constexpr float kUpsideDown = 180, kTurnSeconds = 1.3f, kGrowSeconds = 0.5f;

}  // namespace

void HW_Bird::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(effect, animNames, featherObj);
}

void HW_Bird::Check(Problems& problems) const {
    REQUIRE_FIELDS(effect, animNames, featherObj);
    const Ref<Rig> rig = GetInChildren<Rig>(Hidden::Include);
    problems.Require(rig != nullptr, "a bird needs a rig");
    if (rig) rig->RequireClips(problems, animNames);
}

void HW_Bird::Start() {
    MyCollButton::Start();
    UAC = GetInChildren<Rig>(Hidden::Include);
    startAnim = UAC->Current();
    // Whatever clip ends, the bird goes back to what it did at first and is ready again.
    UAC->onComplete.Add(this, [this](const std::string&) {
        isFin = true;
        UAC->Play(startAnim);
    });
    OnMouseClick.Add(this, &HW_Bird::Tap);
}

// Its call is no sound of the game: the bird flaps and sings in silence.
void HW_Bird::Tap() {
    if (!isFin) return;
    isFin = false;
    GameObjectPool::Instance()->CreateObject(effect, effect->Position(), object);
    UAC->Play(Random::Pick(animNames)).Times(1);
    RunEvenHidden(DropFeather());
}

/// A feather comes loose under the bird, upside down and tiny, and drifts down to its place, turning and growing.
Routine HW_Bird::DropFeather() {
    const Vec3 loose =
        object->ToWorld(Vec3(Random::Real(kLooseX[0], kLooseX[1]), Random::Real(kLooseY[0], kLooseY[1]), 0));
    const Ref<Goods> feather = GameObjectPool::Instance()->CreateObject(featherObj, loose, Parent())->Get<Goods>();
    feather->SetCanDrag(false);

    const Ref<Object> picture = feather->Child(0);
    const float restAngle = picture->LocalAngle();
    const Vec3 rest = picture->LocalPosition();
    picture->SetLocalScale(0);
    picture->SetLocalAngle(kUpsideDown);
    picture->SetLocalPosition({rest.x, Random::Real(kDriftFromY[0], kDriftFromY[1]), rest.z});
    const Vec3 from = picture->Position();
    picture->SetPosition({object->ToWorld(Vec2(Random::Real(kDriftFromX[0], kDriftFromX[1]), 0)).x, from.y, from.z});
    HitSth::SortingGoods({}, {}, feather);

    MoveLocalY(picture, rest.y, kDriftSeconds).Ease(Linear);
    MoveLocalX(picture, rest.x, kDriftSeconds).Ease(Linear);
    RotateLocal(picture, restAngle, kTurnSeconds);
    Scale(picture, 1, kGrowSeconds);

    co_await Seconds(kCatchableAfter);
    if (feather) feather->SetCanDrag(true);
}
