#pragma once

#include <optional>

#include "core/sound/sound.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"
#include "minigames/game_tool.h"

/// A game whose tools slide in on a tray, one after another.
class TrayGame : public TreatmentGame {
public:
    void Describe(Fields& fields) override { FIELDS(hand, trayInX, trayOutX); }

    /// Slides the tray out.
    virtual void ResumeHand();

protected:
    static constexpr float kOfferSeconds = 1, kFirstOfferSeconds = 2;
    /// How long the picture takes to follow a step, and a piece to vanish.
    static constexpr float kStepSeconds = 0.2f, kVanishSeconds = 0.5f;

    using TreatmentGame::TreatmentGame;

    /// Brings a tool in, with the tray at `trayInX` unless another x is given. It can be touched once the tray has
    /// arrived.
    void Offer(Ref<Object> tool, float seconds = kOfferSeconds, std::optional<float> trayX = {});
    /// Fades a piece out. From now on no tool finds it.
    static Tween RemovePiece(Ref<Object> piece);

private:
    Ref<Object> hand;
    /// The tray's x when it offers a tool, and when it is away.
    float trayInX = 9.55f, trayOutX = 21.5553f;
    TweenSlot slide_;
};

/// A tool from the tray. Whenever its origin is over a target it makes one step, then waits out its guard time.
class TrayTool : public GameTool {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override { sourceItem.Stop(); }

protected:
    explicit TrayTool(float guardSeconds, SoundType heldSound = kNoSound)
        : guardSeconds_(guardSeconds), heldSound_(heldSound) {}

    void PickUp() override;
    void PutDown() override;
    void Work() override;

    virtual bool IsTarget(const std::string& name) const = 0;
    /// Treats the target a little. True when the tool's work is done.
    virtual bool Step(Ref<Object> target) = 0;
    /// At the end of the guard time.
    virtual void AfterStep(bool done);
    void PutAway();

    SoundHandle sourceItem;

private:
    const float guardSeconds_;
    const SoundType heldSound_;
    /// Optional: foam, sparks or mist, shown while the tool is held.
    Ref<Object> whileHeld;
    /// Busy with a step.
    bool compound = false;
};
