#pragma once

#include <vector>

#include "interaction/toys.h"
#include "interaction/vessels/holders.h"
#include "interaction/vessels/seats.h"

class FlyBroomVessel;

/// The flying broom. Without a rider it is a toy like any other, which can hang on a broom hook or be given to a hand,
/// and lies down on its side wherever else it is dropped. With a character on its seat it rises and hovers, and takes
/// off again after every drop.
class Ho_FlyBroom : public Toys {
public:
    static constexpr float kRise = 4, kHighest = 6, kRiseSeconds = 2.5f;
    static constexpr float kHoverDip = 1.5f, kHoverSeconds = 2, kLandSeconds = 1;
    /// Lying on its side, it is turned so and moved so far left, where its middle comes under the finger.
    static constexpr float kLieAngle = -75, kLieAside = 1.7f, kLieSeconds = 0.2f;
    /// A dropped broom falls at least this fast, and one with a rider this much lower before it takes off again.
    static constexpr float kQuickestFall = 0.2f, kRiderDip = 0.5f;

    /// The category of the hooks that it hangs on.
    _MyTitleEnum hangTitle = _MyTitleEnum::yaoshigua;

    void Describe(Fields& fields) override;
    void Reset() override;
    void Start() override;
    void MouseDown() override;
    void MouseUp() override;
    using Goods::HitVessel;
    void HitVessel(Vec2 rayOrigin) override;
    void DropInGroundLine(Vec2 rayOrigin) override;

    /// The seat, found among its descendants.
    Ref<FlyBroomVessel> BroomsVessel();
    bool HasRider();
    bool IsFlying() const { return isFlying; }
    float GroundLY() const { return groundLY; }

    /// Whether it may be given to characters and hung on hooks.
    void SetCanInChara(bool canIn);
    /// Opens or closes the seat.
    void SetCharaCanIn(bool canUse);
    /// Takes off, once it has settled and only with a rider; or lands where it took off.
    void FlyAnim(bool isFly);
    /// Fixes up the drop that has just begun: it lies down, or with a rider falls a little lower and takes off again.
    void DropDown();

private:
    bool HoldsOrHangs(Ref<Vessel> vessel) const;
    void LiftOff();
    /// Where the last drop lands it, in its parent's space.
    Vec2 LandingEnd();

    Ref<FlyBroomVessel> broomsVessel_;
    std::vector<_MyTitleEnum> startHitCharaTitles;
    RoutineHandle dropDown_, liftOff_;
    bool isFlying = false;
    float groundLY = 0;
    Vec2 dropPoint_;
    /// The floor's height under the last drop onto the floor, in the world.
    float floorY_ = 0;
};

/// The seat of the flying broom, for one character. Its child "broom", the broom's picture, goes over to the rider
/// while it rides, so that it sits astride it.
class FlyBroomVessel : public Chair, public ICharaVessel_LoadScene {
public:
    Ref<Ho_FlyBroom> flyBrooms;
    Ref<Object> broomsTf;

    void Reset() override;
    void Check(Problems& problems) const override;
    void Start() override;
    void BackBan(Ref<Goods> chara) override;
    void BackScene(Ref<Goods> chara) override;

    /// Puts the rider's far arm and leg behind the broom's picture, or back where they were.
    void ChangeCharaOrder(Ref<Object> charaTf, bool isChange);

private:
    void Mount(Ref<Goods> rider);
    void Dismount(Ref<Goods> rider);

    /// The far limbs' own draw orders, kept while they are moved behind the broom.
    std::vector<int> limbOrders_;
    int pictureOrder_ = 0;
    struct Pose {
        Vec3 position;
        float angle = 0;
        Vec3 scale;
    } pictureHome_;
};

/// A hook that a broom hangs on: it closes the seat of the broom that is hung there.
class HangBroomVessel : public Vessel_PRS {
public:
    void Start() override;
};
