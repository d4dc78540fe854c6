#pragma once

#include <string>
#include <vector>

#include "interaction/tap_target.h"

class MW_Chara_mini;
class Rig;

/// A little house of the miniature town: a tap makes it bounce and let two or three walkers out onto the road.
class MW_ClickCreMiniChara : public MyCollButton {
public:
    std::string creAnimName = "dian";
    /// From the tap to the first walker at the door, in seconds.
    float delayCreate = 0.42f;
    /// What the house plays while it waits for a tap: the clip that its rig starts with.
    std::string idleAnimName;
    /// Its door, where walkers come out.
    Ref<Object> crePoint;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    virtual void CreChara();

protected:
    /// The house cannot be tapped again until its clip of letting out has ended.
    void PlayLettingOut();

    Ref<Rig> UAC;

private:
    void ClipEnded(const std::string& clip);
    Routine LetOut();
};

/// A house that lets out one walker, who goes for a stroll along its path and is gone at the end of it, unless the
/// child picks it up on the way.
class MW_ClickCreMiniCharaSelf : public MW_ClickCreMiniChara {
public:
    std::vector<Ref<Object>> pathPoints;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void CreChara() override;

    Routine WalkInPath(Ref<MW_Chara_mini> chara);

private:
    Routine LetOneOut();
};
