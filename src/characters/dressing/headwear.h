#pragma once

#include "core/enums.h"
#include "interaction/toys.h"

/// A hat, a pair of glasses, a mask or a mouth piece. Its child "Point" is put on the crown or between the eyes, and
/// a child "Head", if it has one, is how it looks when worn.
class TouShi : public Toys {
public:
    /// The kinds that it takes up on a head.
    std::vector<TouShiType> touShiTypes;
    /// For a designed tooth: its size off the head, if not the one it starts with.
    float DiyToothScale = 0;

    void Describe(Fields& fields) override;
    void Reset() override;
    void Check(Problems& problems) const override;
    void Awake() override;
    void Start() override;
    void MouseDown() override;
    /// Switches its collider.
    void SetCanDrag(bool canDrag) override;

    /// It has been put on, or taken off.
    virtual void EnableColl(bool isInTou);
    void ChangeHatType(HatTypeEnum hatType) const;
    /// For dentures: the child "big" in place of its own picture.
    void ShowCloseUp(bool shown) const;

private:
    /// A second collider, if it has one, stands in for the first while it is worn.
    Ref<Collider> tou_Coll() const;
};

/// A wig, part of which hangs behind the head while it is worn.
class TouShi_WithBackHair : public TouShi {
public:
    Ref<Object> backHair;

    void Describe(Fields& fields) override;
    void EnableColl(bool isInTou) override;
};

/// A cream mask, which soaks into the face and then grows back where it came from.
class TouShi_MianMo : public TouShi {
public:
    /// How it looks off the face; its descendant "MaskInFace" is how it looks on it.
    Ref<Object> maskHold;

    void Describe(Fields& fields) override;
    void Reset() override;
    void Check(Problems& problems) const override;
    void SetCanDrag(bool canDrag) override { TouShi::SetCanDrag(canDrag && !soaking_.IsRunning()); }
    void EnableColl(bool isInTou) override;
    void RebuildReset() override;

private:
    Routine Soak();
    Ref<SpriteRenderer> maskInFaceSR() const;

    RoutineHandle soaking_;
};
