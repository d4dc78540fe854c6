#pragma once

#include "engine/scene/component.h"

/// Keeps a thing gently alive, on top of whatever else moves it and out of step with its neighbours.
class IdleMotion : public Component {
public:
    float sway = 0;    ///< Degrees each way.
    float bob = 0;     ///< Units each way.
    float pulse = 1;   ///< The largest scale.
    float spin = 0;    ///< Degrees a second.
    float period = 3;  ///< Seconds for a swing there and back.

    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    float phase_ = 0;
    /// The wave, from -1 to 1, as the pose shows it now.
    float wave_ = 0;
    float swell_ = 1;
};
