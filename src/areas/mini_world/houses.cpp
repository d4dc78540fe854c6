/*
 * A tap plays the house's letting-out clip and, alongside it, starts a routine that waits
 * `delayCreate` and then makes walkers at `crePoint`. The clip governs only when taps return; the
 * routine runs on its own time. One kind of house sends a small group onto the road, the other a
 * single walker along its own points, who is destroyed at the last.
 */
#include "areas/mini_world/houses.h"

#include "areas/mini_world/mini_world.h"
#include "core/coroutine_helper.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/rig/rig.h"

REGISTER(MW_ClickCreMiniChara);
REGISTER(MW_ClickCreMiniCharaSelf);

namespace {
/// Between two walkers of one tap, in seconds.
constexpr float kNextWalkerAfter = 0.1f;
}  // namespace

void MW_ClickCreMiniChara::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(creAnimName, delayCreate);
}

void MW_ClickCreMiniChara::Check(Problems& problems) const {
    problems.RequireDescendants({"crePoint"});
    const Ref<Rig> rig = GetInChildren<Rig>(Hidden::Include);
    problems.Require(bool(rig), "a house needs a rig among its children");
    if (rig) rig->RequireClips(problems, {creAnimName});
}

void MW_ClickCreMiniChara::Start() {
    MyCollButton::Start();
    UAC = GetInChildren<Rig>(Hidden::Include);
    crePoint = Find("crePoint");
    // Read before any tap can change the clip, as this is what the house returns to.
    idleAnimName = UAC->Current();
    OnMouseClick.Add(this, &MW_ClickCreMiniChara::CreChara);
    UAC->onComplete.Add(this, &MW_ClickCreMiniChara::ClipEnded);
}

void MW_ClickCreMiniChara::ClipEnded(const std::string& clip) {
    // Ends of other clips, the idle one among them, must neither restart the idle clip nor open
    // the house to taps.
    if (clip != creAnimName) return;
    canClick = true;
    UAC->Play(idleAnimName);
}

void MW_ClickCreMiniChara::PlayLettingOut() {
    canClick = false;
    UAC->PlayOnce(creAnimName);
}

void MW_ClickCreMiniChara::CreChara() {
    PlayLettingOut();
    CoroutineUtils::StartCoroutine_z(LetOut());
}

// The walkers go on coming out while the room is hidden, as they would in a town.
Routine MW_ClickCreMiniChara::LetOut() {
    co_await Seconds(delayCreate);
    const int count = Random::Int(2, 4);
    for (int i = 0; i < count; ++i) {
        // No wait before the first: three walkers come out at 0, 0.1 and 0.2 seconds after the
        // delay.
        if (i > 0) co_await Seconds(kNextWalkerAfter);
        MiniWorld::Instance()->charaSpawn->CreateCharaAndInRoad(crePoint->Position());
    }
}

void MW_ClickCreMiniCharaSelf::Describe(Fields& fields) {
    MW_ClickCreMiniChara::Describe(fields);
    FIELDS(pathPoints);
}

void MW_ClickCreMiniCharaSelf::Check(Problems& problems) const {
    MW_ClickCreMiniChara::Check(problems);
    REQUIRE_FIELDS(pathPoints);
}

void MW_ClickCreMiniCharaSelf::CreChara() {
    PlayLettingOut();
    CoroutineUtils::StartCoroutine_z(LetOneOut());
}

Routine MW_ClickCreMiniCharaSelf::LetOneOut() {
    co_await Seconds(delayCreate);
    const Ref<MW_Chara_mini> chara = MiniWorld::Instance()->charaSpawn->CreateChara(crePoint->Position());
    chara->pathCoro = CoroutineUtils::StartCoroutine_z(WalkInPath(chara));
}

Routine MW_ClickCreMiniCharaSelf::WalkInPath(Ref<MW_Chara_mini> chara) {
    // The walk may begin before the walker has set itself up, so the first leg waits for that.
    co_await Until([chara] { return chara->isInit; });
    for (const Ref<Object>& point : pathPoints) {
        const Vec2 p = point->XY();
        // Depth is taken from height, so a point at y 2 is walked to at z 2. The wait is the leg's
        // own duration, which keeps the next leg from starting early.
        const float seconds = chara->WalkToEndPos({p.x, p.y, p.y}).Duration();
        co_await Seconds(seconds);
    }
    MiniWorld::Instance()->charaSpawn->DestroyChara(chara);
}
