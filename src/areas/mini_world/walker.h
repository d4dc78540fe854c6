#pragma once

#include <string>

#include "areas/mini_world/town_toy.h"

class Rig;

/// What a walker of the miniature town is doing.
enum class mCharaMoveEnum { idle, walk };

/// A small walker of the miniature town: on the road it strolls from point to point, idles a while between walks,
/// and after a few walks leaves the room past one of its ends. The child can pick it up and put it down like a toy.
class MW_Chara_mini : public MW_TownToy {
public:
    std::string idleName = "hd";
    std::string walkName = "zou";
    /// The walk with a blink in it.
    std::string walkBlinkName = "zou_zhayan";
    /// The range of an idle's length, in seconds.
    Vec2 idleTime = {3, 5};
    /// The walk from which it may leave the room is drawn from this range at every walk.
    Vec2 timesToOut = {4, 6};
    /// Walks begun since it was first made; a walker handed out again by the pool keeps the count.
    int nowMoveTimes = 0;
    /// The path that a house has sent it along, which ends when the child picks it up.
    RoutineHandle pathCoro;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void MouseDown() override;

    /// Walks on to a point of the town's walking area, or away out of the room once it has walked enough.
    void Walk();
    /// Makes way for a newcomer: away out of the room now.
    void Leave();
    /// On its way out of the room.
    bool IsLeaving() const { return leaving; }
    /// Walks there in a straight line, at a speed of its range, facing the way it goes. Its depth ends at its y.
    Tween WalkToEndPos(Vec3 endPos);
    /// Stands still, waiting for nothing.
    void Idle();
    /// Stands still a while, then calls `idleFin`.
    void Idle_Duration(CallBack<> idleFin);
    void StopWalk();
    void PlayAnim(mCharaMoveEnum moveType);

private:
    void ClipEnded(const std::string& clip);
    /// On past the end of the room that it faces, at the height of `p`, and it is gone.
    void WalkOut(Vec3 p);

    Ref<Rig> UAC;
    bool leaving = false;
    RoutineHandle idleingCoro;
};
