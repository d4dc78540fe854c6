#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

/// A tween written in a template. It starts from the object's own pose and colour, and waits while that is hidden.
class TweenAnimation : public Component {
public:
    std::optional<Vec2> move;   ///< By this much.
    std::optional<float> turn;  ///< By this many degrees.
    std::optional<Vec2> scale;  ///< Times the object's own.
    std::optional<float> alpha;
    std::optional<Color> color;
    float seconds = 1;
    float delay = 0;
    Easing ease = Easing::Unset;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool autoPlay = true;
    Event<> onComplete;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    void Play() { Built().Play(); }
    void Pause() { Built().Pause(); }
    void Restart() { Built().Restart(); }
    void Rewind() { Built().Rewind(); }
    void PlayBackwards() { Built().PlayBackwards(); }
    bool IsPlaying() const { return tween_.IsPlaying(); }

private:
    const Tween& Built();
    Stepper Begin() const;

    Tween tween_;
};
