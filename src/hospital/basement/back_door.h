#pragma once

#include "behaviours/cabinets.h"
#include "engine/physics/collider.h"

/// The ambulance's back door, which slides aside to open. The ambulance shuts it to drive out and opens it on return.
class Car_HouMenSwitch : public Cabinet {
public:
    static constexpr float kOpenX = -5.03f, kShutX = -0.48f, kSlideSeconds = 1;

    /// Switched on only while the door is open.
    std::vector<Ref<Collider>> SwitchBox2d;
    Ref<Object> HouMen;
    bool canUse = true;
    /// Heard as the door leaves the one state or the other; the second only when `isPlay` asks for it.
    SoundType openShlf_Sound = kNoSound, closeShlf_Sound = kNoSound;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    void ChangeState(bool isOpened, bool isPlay);
    void Init(bool) { ChangeOpenClose(isOpened); }
    void ChangeOpenClose(bool open);
    void SetCanUse(bool usable) { canUse = usable; }

private:
    void Toggle() override { ChangeState(!isOpened, true); }
    void SetButtonsUsable(bool usable) const;

    TweenSlot slide;
};
