#pragma once

#include <functional>
#include <optional>

#include "core/enums.h"
#include "engine/content/template.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/sprite_stamp.h"
#include "engine/scene/routine.h"

/// The rule that a treat bitten away follows: each bite leaves a hole where it was pressed and a burst of stars;
/// bitten and left alone, the treat grows back whole; with too little left, it is gone at once and grows back sooner.
/// A bitten treat is renewed as the child leaves its room, but only a grow-back that is due brings a gone one back.
class BittenTreat {
public:
    /// Less than this share of it left, and it is gone.
    static constexpr float kGoneBelow = 0.3f;

    struct Rules {
        /// The treat's picture.
        Ref<SpriteRenderer> SR;
        /// The room on leaving which a bitten treat is renewed.
        SceneNameType room;
        /// A bitten treat grows back this long after its last bite, and a gone one this long after it went.
        float regrowSeconds = 0, goneSeconds = 0;
        /// The puff in which it grows back.
        Template smoke;
        /// Shows the picture of a new, whole treat; the bites are taken out of what it shows.
        std::function<void()> renew;
        /// Lets the treat take touches, or not.
        std::function<void(bool)> touchable;
    };

    /// Starts `owner`'s treat whole, and renews it whenever the child leaves its room bitten.
    void Start(Owner owner, Rules rules);
    /// Whether there is treat under a point of the world to bite.
    bool CanBiteAt(Vec2 world) const;
    /// Bites where there is treat: the stars, then `alongside` (what else the bite does), then the hole; the grow-back
    /// is due anew, and sooner if too little is left, which is then hidden and takes no touch. Nothing where there is
    /// no treat.
    void BiteAt(Vec2 world, const std::function<void()>& alongside = {});
    /// A new, whole treat, in whatever colour and touch state it has.
    void ResetCake();

    bool IsEaten() const { return isEated; }

private:
    /// Grows it back, whole, visible and touchable, after `seconds`; a grow-back that was due is dropped.
    void DelayToReset(float seconds);

    Owner owner_;
    Rules rules_;
    /// None while the treat is gone.
    std::optional<HW_SpriteStamp> spriteStamp;
    bool isEated = false;
    RoutineHandle delayResetCoro;
};
