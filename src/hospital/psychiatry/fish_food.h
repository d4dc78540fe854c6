#pragma once

#include "core/sound/sound.h"
#include "engine/engine.h"

class Collider;

/// The water of the fish tank: fish food held over it rains down in flakes of its own kind until it is taken away,
/// with the rustle of a shaken tin.
class YuShiCollider : public Component {
public:
    /// The falling flakes of "Yushi1" and of "Yushi2".
    Ref<Object> YuShi_1, YuShi_2;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    /// The flakes of the food that this collider carries, if it is fish food.
    Ref<Object> FlakesOf(Ref<Collider> food) const;
    void Show(Ref<Object> flakes, bool shown);

    /// The rustle of food being shaken out, while either kind falls.
    SoundHandle shaking_;
};
