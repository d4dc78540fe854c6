/*
 * Slides the tray and runs the cycle that its tools share. A held tool shows its extras and loops
 * its sound; Work looks for a target, takes one step and waits out the guard time, and AfterStep
 * then puts a finished tool away. The subclasses supply the targets and the steps.
 */
#include "minigames/tray_game.h"

#include "core/sound/sounds/minigames.h"
#include "engine/physics/collider.h"
#include "engine/tween/colours.h"
#include "engine/tween/local_axis_moves.h"

namespace {

constexpr float kTrayOutSeconds = 0.5f;

}  // namespace

void TrayGame::ResumeHand() {
    // Shares its slot with Offer, so that a new slide replaces the one before.
    slide_.Replace(MoveLocalX(hand, trayOutX, kTrayOutSeconds));
}

void TrayGame::Offer(Ref<Object> tool, float seconds, std::optional<float> trayX) {
    tool->SetActive(true);
    slide_.Replace(MoveLocalX(hand, trayX.value_or(trayInX), seconds)).OnComplete(this, [tool] {
        tool->Get<Collider>()->SetEnabled(true);
    });
}

Tween TrayGame::RemovePiece(Ref<Object> piece) {
    // Off before the fade starts, or a tool could still find the piece for the half second it
    // takes to vanish.
    piece->Get<Collider>()->SetEnabled(false);
    return Fade(piece, 0, kVanishSeconds);
}

void TrayTool::Describe(Fields& fields) {
    GameTool::Describe(fields);
    FIELDS(whileHeld);
}

void TrayTool::PickUp() {
    // Only a tool that leaves the tray sends it away: by a later touch the tray may be bringing the next one.
    const Ref<TrayGame> game = TheGame<TrayGame>();
    if (Parent() != game->object) {
        MoveToGameRoot();
        game->ResumeHand();
    }
    SetActive(whileHeld, true);
    sourceItem = LoopSound(heldSound_);
}

void TrayTool::PutDown() {
    SetActive(whileHeld, false);
    sourceItem.Stop();
}

void TrayTool::Work() {
    if (compound) return;
    const Ref<Object> target = TargetAt(object, [this](const std::string& name) { return IsTarget(name); });
    if (!target) return;

    compound = true;
    // Step runs here and now, while the capture is made; only its result waits for the guard time.
    After(guardSeconds_, [this, done = Step(target)] {
        // A finished tool stays busy, so Work takes no further step with it.
        compound = done;
        AfterStep(done);
    });
}

void TrayTool::AfterStep(bool done) {
    if (!done) return;
    PlaySound(Sound::setpEffectSound);
    PutAway();
}

void TrayTool::PutAway() {
    LetGo();
    object->SetActive(false);
}
