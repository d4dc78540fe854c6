/*
 * Moves a walker through a cycle of strolling to a random point, idling for a while and strolling
 * again, until a walk count drawn from timesToOut sends it out past the room's end. Walk and
 * Idle_Duration call each other through callbacks, and WalkOut ends the cycle by handing the
 * walker to charaSpawn. Picking it up breaks the cycle at any stage.
 */
#include "areas/mini_world/walker.h"

#include "areas/mini_world/mini_world.h"
#include "areas/mini_world/walker_maker.h"
#include "core/coroutine_helper.h"
#include "core/rooms/my_global.h"
#include "engine/base/random.h"
#include "engine/rig/rig.h"

REGISTER(MW_Chara_mini);

namespace {
/// How far beyond the room's end a walker goes before it is gone.
constexpr float kOutBeyond = 5;
}  // namespace

void MW_Chara_mini::Describe(Fields& fields) {
    MW_TownToy::Describe(fields);
    FIELDS(idleName, walkName, walkBlinkName, idleTime, timesToOut);
}

void MW_Chara_mini::Check(Problems& problems) const {
    MW_TownToy::Check(problems);
    const Ref<Rig> rig = GetInChildren<Rig>(Hidden::Include);
    problems.Require(bool(rig), "a walker needs a rig among its children");
    if (rig) rig->RequireClips(problems, {idleName, walkName, walkBlinkName});
}

void MW_Chara_mini::Start() {
    MW_TownToy::Start();
    UAC = GetInChildren<Rig>(Hidden::Include);
    UAC->onComplete.Add(this, &MW_Chara_mini::ClipEnded);
}

// A walking walker picks its gait anew after every step cycle.
void MW_Chara_mini::ClipEnded(const std::string& clip) {
    // Only the two gaits renew themselves, so a walker switched to its idle clip stays idle.
    if (clip == walkName || clip == walkBlinkName) PlayAnim(mCharaMoveEnum::walk);
}

void MW_Chara_mini::PlayAnim(mCharaMoveEnum moveType) {
    if (moveType == mCharaMoveEnum::walk) {
        UAC->PlayOnce(Random::Coin() ? walkName : walkBlinkName);
    } else {
        UAC->Play(idleName);
    }
}

void MW_Chara_mini::Walk() {
    const int walks = ++nowMoveTimes;
    // The limit is drawn anew for each walk. With a range of 2 to 4, the first walk never leads
    // out, the fourth surely does, and those between may.
    const float leaveFrom = Random::Real(timesToOut.x, timesToOut.y);
    const Vec3 p = MiniWorld::Instance()->charaSpawn->GetNextPoint_World();
    if (leaveFrom <= float(walks)) {
        WalkOut(p);
        return;
    }
    leaving = false;
    WalkToEndPos({p.x, p.y, p.y}).OnComplete(this, [this] { Idle_Duration({this, &MW_Chara_mini::Walk}); });
}

void MW_Chara_mini::Leave() {
    // A pending wait would otherwise call Walk later and send the walker somewhere else on its way
    // out.
    idleingCoro.Stop();
    ++nowMoveTimes;
    WalkOut(MiniWorld::Instance()->charaSpawn->GetNextPoint_World());
}

void MW_Chara_mini::WalkOut(Vec3 p) {
    leaving = true;
    const float left = MyGlobal::Instance()->leftRange->XY().x, right = MyGlobal::Instance()->rightDownRange->XY().x;
    // It leaves by the end it already faces, so it does not turn round: facing right with the
    // bound at 10, it heads for 15.
    const float x = nowDirect == CarDirectionType::right  ? right + kOutBeyond
                    : nowDirect == CarDirectionType::left ? left - kOutBeyond
                                                          : p.x;
    WalkToEndPos({x, p.y, p.y}).OnComplete(this, [this] {
        Idle();
        MiniWorld::Instance()->charaSpawn->DestroyChara(this);
    });
}

Tween MW_Chara_mini::WalkToEndPos(Vec3 endPos) {
    PlayAnim(mCharaMoveEnum::walk);
    const Vec2 from = object->XY();
    SwitchDirection(from.x < endPos.x ? CarDirectionType::right : CarDirectionType::left);
    const float speed = Random::Real(moveSpeed.x, moveSpeed.y);
    // The time comes from the flat distance alone, leaving out z: 4 units at speed 2 take 2
    // seconds.
    return MoveTo(endPos, (endPos.xy() - from).Length() / speed).Ease(Easing::Linear);
}

void MW_Chara_mini::Idle() {
    idleingCoro.Stop();
    PlayAnim(mCharaMoveEnum::idle);
}

void MW_Chara_mini::Idle_Duration(CallBack<> idleFin) {
    // Idle stops any earlier wait first, so no two waits run side by side.
    Idle();
    const float seconds = Random::Real(idleTime.x, idleTime.y);
    idleingCoro = CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(std::move(idleFin), seconds));
}

void MW_Chara_mini::StopWalk() {
    leaving = false;
    Idle();
    KillMoves();
}

// Picked up, it stands still in the hand; a path that a house sent it on ends here.
void MW_Chara_mini::MouseDown() {
    pathCoro.Stop();
    MW_TownToy::MouseDown();
    StopWalk();
}
