#pragma once

#include <string>

#include "interaction/tap_target.h"
#include "interaction/vessel.h"
#include "interaction/vessels/seats.h"

/// A bed of the dark room: whoever lies down in it lets a little soul rise and float away.
class DM_Bed : public Bed_Vessel {
public:
    Template soulObj;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void LetSoulRise(Ref<Goods> item);
};

/// A hook on the wall that always shows its own mask: whatever mask is hung on it becomes that one.
class DM_MaskVessel : public Vessel {
public:
    void Start() override;

private:
    Ref<Object> mask_;
    Vec3 maskPos_;
};

/// A small shelf that takes only what is let go over it and is not much bigger than it.
class LittleShelfVessel : public Vessel {
public:
    /// How much wider and higher an item may be than the shelf.
    Vec2 addRange{0.5f, 0.5f};

    void Describe(Fields& fields) override;
    void Reset() override;
    bool CanInVessel(Ref<Goods> item) override;
};

/// A scroll that shows its hint on the hint overlay when it is tapped.
class DM_HintMagicReel : public MyCollButton {
public:
    std::string hintName;

    void Describe(Fields& fields) override;
    void Start() override;
};
