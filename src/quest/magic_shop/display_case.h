#pragma once

#include "engine/tween/tween.h"
#include "quest/tool_gates.h"
#include "quest/tools_in_rooms.h"

class OpenCloseShelf;
class Particles;

/// The padlock of the shop's display case: a gate that takes its magic tool, vanishes in a puff and lets the case
/// open. Taps on it go no further, so they never reach the case behind.
class EH_UnlockCase : public LToVessel {
public:
    Ref<OpenCloseShelf> openCloseShelf;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void HowDoInVessel(Ref<Goods> tool, Vec3 dropPos) override;

private:
    /// Lock gone, and the case usable and open; `aloud` with its open sound.
    void ShowCaseOpen(bool aloud);
};

/// The magic tool kept in the display case: it bobs and sparkles until the child collects it.
class EH_CollectInScene : public ToyCollectInScene {
public:
    Ref<OpenCloseShelf> openCloseShelf;
    Ref<Object> effect;
    Ref<Particles> yellowStarPart;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void TMouseDown() override;

private:
    Tween bob_;
};
