#pragma once

#include "behaviours/day_and_night.h"
#include "engine/scene/component.h"

/// A stop of the elevator.
class IStation : public Component {
public:
    Ref<Object> thisTf() const { return object; }
    /// The bounds of the view and of drops while this stop is shown.
    Ref<Object> lTf() const { return Part("Left"); }
    Ref<Object> rTf() const { return Part("Right"); }
    Ref<Object> trainPoint() const { return Part("trainPoint"); }

private:
    Ref<Object> Part(std::string_view name) const;
};

/// One floor of the building.
class St_StationItem : public IStation {
public:
    /// How far the sun may wander while this floor is shown.
    float sunLeftMinX = SunTfMove::kNoLimit, sunRightMaxX = SunTfMove::kNoLimit;

    Ref<Object> Elevator() const { return Child("电梯"); }
    Ref<Object> WeatherHeight() const { return Child("WeatherHeight"); }

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
};

/// A stop between floors, at which the elevator never halts.
class St_Tunnel : public IStation {};

class Vessel;

/// The elevator's cabin, which a ride carries from one floor's door to the next. While the door that it stands behind
/// is shut, its seat and its other drop targets take nothing: whatever is let go over the door falls to the floor
/// before it.
class St_Train : public Component {
public:
    void Start() override;
    void Update() override;

private:
    bool IsShutIn() const;

    /// The cabin's own, not those of whoever rides in it.
    std::vector<Ref<Vessel>> targets_;
    bool shut_ = false;
};
