#pragma once

#include "core/sound/sound.h"
#include "interaction/vessel.h"

/// While something sits in the drop target beside it, the nearest button takes no taps.
class ToiletChair : public Component {
public:
    void Check(Problems& problems) const override;
    void Start() override;
};

/// Plays a sound for everything put into a drop target.
class EnterVesselPlaySound : public Component {
public:
    /// Unless set, the one beside it.
    Ref<Vessel> vessel;
    SoundType sound = kClickSound;

    void Describe(Fields& fields) override;
    void Reset() override { vessel = Get<Vessel>(); }
    void Check(Problems& problems) const override;
    void Start() override;
};

/// Names an item for a `CustomTitleTarget`.
class CustomTitle : public Component {
public:
    std::string thisTitle;

    void Describe(Fields& fields) override { FIELDS(thisTitle); }
};

/// Reports the items of its own title that enter and leave the drop target beside it.
class CustomTitleTarget : public CustomTitle {
public:
    Event<bool> isTitleIn;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void Report(Ref<Goods> item, bool isIn) const;
};

/// Shrinks the items that are too big for it.
class VesselGoodsScale : public Vessel {
public:
    /// The scale, and also the seconds that shrinking takes.
    float scaleValue = 0.5f;

    void Describe(Fields& fields) override;
    void Start() override;

private:
    void Shrink(Ref<Goods> item);
};

/// The end of a limb that takes a prosthesis, which then shows in place of its own picture.
class JiaZhiVessel : public Vessel {
public:
    void Start() override;
    /// The limb is its parent.
    const std::string& HandName() const { return Parent()->name; }

private:
    void Fit(Ref<Goods> item);
    void ShowLimb(bool shown) const;
};

/// The shelf on which each prosthesis lies at its own angle.
class JiaZhiPutVessel : public Vessel {
public:
    void Start() override;
};
