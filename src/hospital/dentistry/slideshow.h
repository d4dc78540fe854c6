#pragma once

#include "engine/engine.h"

/// Pictures that take turns: each fades in, stays a while and fades out as the next one comes.
class Yc_LoopShow : public Component {
public:
    static constexpr float kFadeInSeconds = 1, kShownSeconds = 2, kFadeOutSeconds = 0.7f;

    bool loop = true;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Show();
};
