/*
 * Turns balls into robots, one at a time. When a ball has ridden the conveyor, SpawnRobot picks
 * the model by the ball's name, and MakeRobot copies it, raises the saved stock and closes the
 * conveyor. Touching the robot calls AwaitNextBall, which opens it again. Robots also play the
 * repair clip when a broken machine asks for it.
 */
#include "hospital/repair/robots.h"

#include "core/game_object_pool.h"
#include "core/record/save_read_info.h"
#include "core/rooms/my_global.h"
#include "core/sound/sounds/hospital.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/sorting_group.h"
#include "engine/rig/rig.h"
#include "hospital/care/need.h"
#include "interaction/vessels/conveyors.h"
#include "services/analytics/my_flurry.h"

REGISTER(RobotMachine);
REGISTER(RobotToys);

namespace {

constexpr int kStarsOrder = 2000;

}  // namespace

void RobotMachine::Describe(Fields& fields) {
    FIELDS(Out, conveyorVessel, RobotClone);
}

void RobotMachine::Check(Problems& problems) const {
    REQUIRE_FIELDS(Out, conveyorVessel);
    problems.Require(Count(RobotClone) == JiQiBall::kKinds, "needs a robot for each kind of ball");
}

void RobotMachine::Start() {
    conveyorVessel->onMoveFinished.Add(this, &RobotMachine::SpawnRobot);
}

void RobotMachine::SpawnRobot(Ref<Goods> inGoods) {
    PlaySound(Sound::spawnRobot);
    for (int kind = 1; kind <= JiQiBall::kKinds; ++kind) {
        // Kinds count from 1 and models from 0, so kind 1 takes RobotClone[0]. A name that matches
        // no kind makes no robot, yet the ball is still used up.
        if (inGoods->Name() == JiQiBall::NameOf(kind)) MakeRobot(RobotClone[kind - 1]);
    }
    // Taken off the conveyor's count before it is destroyed, so the conveyor does not go on
    // counting a ball that is gone.
    conveyorVessel->Uncount(inGoods);
    inGoods->object->Destroy();
    Out->SetActive(false);
}

void RobotMachine::MakeRobot(Ref<Object> model) const {
    MyFlurry::LogEvent("维修室合成机器人的次数");
    // The copy goes under the model's parent, where RobotToys::Start looks for its RobotMachine,
    // so the models must sit directly below that machine.
    GameObjectPool::Instance()->CreateObject(model, model->Position(), model->Parent());
    Spawn(MyGlobal::UnlockStarEffect(), Out->Position(), Out->Parent())->Get<SortingGroup>()->order = kStarsOrder;
    conveyorVessel->SetVesselCanUse(false);
    MyDataInfo::Increase(Record().XiuLiRobotCount);
    SaveRecord();
}

void RobotMachine::AwaitNextBall() const {
    Out->SetActive(true);
    conveyorVessel->SetVesselCanUse(true);
}

void RobotToys::Check(Problems& problems) const {
    Toys::Check(problems);
    problems.Require(bool(CurSp()), "its first child must be its rig");
    if (CurSp()) CurSp()->RequireClips(problems, {"xiuli"});
}

void RobotToys::Start() {
    Toys::Start();
    if (const Ref<RobotMachine> maker = Parent()->Get<RobotMachine>())
        MyOnTouchDown.Add(maker, [maker] { maker->AwaitNextBall(); });
}

void RobotToys::PlaySpine() const {
    CurSp()->Loop("xiuli");
}

Ref<Rig> RobotToys::CurSp() const {
    // Empty without a child or without a rig on the first one. Check reports that case, and
    // PlaySpine relies on it not occurring.
    return ChildCount() > 0 ? Child(0)->Get<Rig>() : nullptr;
}
