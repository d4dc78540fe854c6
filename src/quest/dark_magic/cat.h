#pragma once

#include "engine/engine.h"

class Goods;
class Rig;
class ToyCollectInScene;
class Vessel;

/// The dark room's cat: give it its ball, and it hands over the magic tool it has kept, once for ever.
class DM_Cat : public Component {
public:
    /// Where the ball goes.
    Ref<Vessel> catBallVessel;
    /// The tool it hands over.
    Ref<ToyCollectInScene> keyTC;
    Ref<Rig> anim;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void BallLanded(Ref<Goods> ball);
    Routine HandOver();
};
