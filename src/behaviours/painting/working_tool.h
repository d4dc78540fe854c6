#pragma once

#include "core/sound/sound.h"
#include "engine/engine.h"

/// Makes the item beside it hiss or squelch, and show its mist, for as long as it is held.
class WorkingTool : public Component {
public:
    SoundType sound = kNoSound;
    /// Optional.
    Ref<Object> mist;

    void Describe(Fields& fields) override { FIELDS(sound, mist); }
    void Check(Problems& problems) const override;
    void Start() override;
    void OnDisable() override { SetWorking(false); }

private:
    void SetWorking(bool working);

    SoundHandle noise;
};
