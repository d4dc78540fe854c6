#pragma once

#include "core/sound/sound_type.h"
#include "engine/engine.h"

class MyCollButton;
class Rig;
class TouchItem;

/// A wishing well whose bucket is wound up and down at a tap, bringing up another toy each time. The very first toy
/// must be taken out before the well turns again; after that the toys come round in turn, all but the first.
class St_Well : public Component {
public:
    static constexpr float kWindUpSeconds = 1.46f, kWindDownSeconds = 1.83f;

    Ref<MyCollButton> collBtn;
    /// The toys in turn. The first lies in the bucket in the template; all are the bucket's children.
    std::vector<Ref<Object>> creat_Objs;
    /// Where a toy sits in the bucket; its parent is the bucket.
    Ref<Object> createPoint_Tf;
    /// Its crank turns with "dj" on the way up and "dj_hui" on the way down.
    Ref<Rig> UAC;
    /// The bucket's local y, up and down.
    float bucketUpY = 0.68f, bucketDownY = -1.6f;
    /// Heard as the crank turns.
    SoundType windSound = kNoSound;

    bool isUp = false;
    int toyIndex = 0;
    bool isIdle = true;
    Ref<TouchItem> currentToy;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    /// The first toy has been touched: it holds for as long as the game runs.
    static bool Unlocked();

private:
    void Wind();
    void Arrived();
    void PrepareToy(int index);
    Ref<Object> Bucket() const;
};
