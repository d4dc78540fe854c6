#pragma once

#include "interaction/vessel.h"

class Text;

/// A place in the pet area that only a pet may be put on.
class PetPlace : public Vessel {
public:
    bool CanInVessel(Ref<Goods> inGoods) override;
};

/// The pet scale: whoever is put on it weighs something new each time, and an empty scale reads "0.0".
class AnimalVessel : public PetPlace {
public:
    static constexpr float kLightest = 7, kHeaviest = 20;
    static constexpr std::string_view kEmpty = "0.0";

    /// Its screen.
    Ref<Text> curText;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void Weigh(Ref<Goods> pet);
};

/// The spiral slide: a pet put on top lands there, then slides straight down to the foot, out of reach meanwhile.
/// The next pet pushes it off, and it hops to the floor beside the foot, where the next one will not land on it.
class AnimalHuaTiVessel : public PetPlace {
public:
    /// How long a pet sits on top before it goes, how long the way down takes, and how far down the foot lies.
    static constexpr float kWaitSeconds = 0.4f, kSlideSeconds = 1, kDrop = 3.21f;
    /// From the foot to where a pet pushed off lands: clear of the next pet, in front of the pet house.
    static constexpr Vec2 kOffTheFoot = {-1.6f, -0.6f};

    void Check(Problems& problems) const override;
    void Start() override;
    void OutGoodsMove(Ref<Goods> pet) override;

private:
    void SlideDown(Ref<Goods> pet);
};

/// The pet house: a pet inside shows only through its window.
class PetVes : public PetPlace {
public:
    void Start() override;
};

/// The toy box, which takes the pets' toys and nothing else.
class PetToyVes : public Vessel {
public:
    bool CanInVessel(Ref<Goods> inGoods) override;
    void Start() override;
};
