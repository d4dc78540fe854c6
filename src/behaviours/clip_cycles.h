#pragma once

#include "engine/engine.h"
#include "engine/rig/rig.h"

class Vessel;

/// Loops each clip of its rig three times, then the next.
class AutoPlaySpine : public Component {
public:
    std::vector<std::string> animNames;
    int nameIndex = 0;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void OnEnable() override { Run(Cycle()); }
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine Cycle();
};

/// While something lies in a drop target, several rigs appear in turn and play "animation" once.
class CyclePlaySpineAnim : public Component {
public:
    Ref<Vessel> EventVessel;
    std::vector<Ref<Rig>> SpineList;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    Routine Cycle();
    void EndCycle();

    int index = 0;
};

/// Starts looping "animation" late, so that neighbours are out of step.
class DelayPlaySpine : public Component {
public:
    float delayTime = 0;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
};

/// Loops a clip while something lies in a drop target, and plays it a last time when that is taken out.
class VesselEventPlaySpine : public Component {
public:
    Ref<Vessel> EventVessel;
    Ref<Rig> SpineObj;
    std::string animName;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
};

/// Shows several objects in turn.
class SwitchObjTime : public Component {
public:
    std::vector<Ref<Object>> objs;
    float duration = 0.5f;
    /// The one shown next.
    int nowIndex = 0;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void OnEnable() override { Run(Cycle()); }
    void HideAllObjs();

private:
    Routine Cycle();
};

/// An eye that blinks every few seconds, sometimes twice.
class EyeBlink : public Component {
public:
    Ref<SpriteRenderer> eye_SR;
    Sprite closeEye_Spr;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Awake() override { openEye_Spr = eye_SR->sprite; }
    void OnEnable() override { Run(Blink()); }

private:
    Routine Blink();

    Sprite openEye_Spr;
};
