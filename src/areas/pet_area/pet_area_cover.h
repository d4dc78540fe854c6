#pragma once

#include "engine/engine.h"
#include "interaction/tap_target.h"

class Particles;
class Rig;
class SpriteRenderer;
class Vessel;

/// The wrapping over the pet area at the right end of the lobby. One tap unwraps it for good: the record keeps it open
/// from that moment, so a child who runs off before the wrapping has gone still finds the pets next time.
class OpenLockArea : public MyCollButton {
public:
    /// How long the wrapping takes to go before the area is there to play in.
    static constexpr float kOpenSeconds = 1.2f, kSquareFadeSeconds = 0.5f, kUnwrapSpeed = 0.4f;
    /// Where the floor's right bound goes once the area is open.
    static constexpr Vec3 kOpenRight{78.4f, -4.67f, 0};

    Ref<Particles> effect;
    /// The wrapping's plain overlay, which fades as it opens.
    Ref<SpriteRenderer> Square;
    /// The floor's right scrolling bound.
    Ref<Object> RightTrans;
    /// The wrapping itself, which plays "dian" as it opens.
    Ref<Rig> ska;
    /// What lies behind the wrapping and cannot be touched until it opens.
    std::vector<Ref<Object>> lockArea;
    /// Catches what is dropped at the wrapping's foot while it is closed.
    Ref<Vessel> TempVessel;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Awake() override;
    void Start() override;

    /// Switches every collider of the area on when `isUnlock`, else off; the temporary target the other way round.
    void LockAll(bool isUnlock);

private:
    void Open();
    void Opened();

    bool wasOpen_ = false;
};
