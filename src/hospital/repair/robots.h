#pragma once

#include "engine/rig/rig.h"
#include "interaction/toys.h"

class ConveyorVessel;

/// Turns each ball that rides its conveyor into a repair robot, and takes no more until a robot has been touched.
class RobotMachine : public Component {
public:
    /// The outlet's door, which is open while a robot waits.
    Ref<Object> Out;
    Ref<ConveyorVessel> conveyorVessel;
    /// The hidden model for each kind of ball.
    std::vector<Ref<Object>> RobotClone;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    void SpawnRobot(Ref<Goods> inGoods);
    void AwaitNextBall() const;

private:
    void MakeRobot(Ref<Object> model) const;
};

/// A repair robot. Its first child is its rig.
class RobotToys : public Toys {
public:
    void Check(Problems& problems) const override;
    void Start() override;

    /// Gets to work.
    void PlaySpine() const;

private:
    Ref<Rig> CurSp() const;
};
