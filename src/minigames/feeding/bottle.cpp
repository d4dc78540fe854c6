/*
 * Carries the milk bottle from open lid to fed baby, with each finished stage reported to
 * Zg_Game::NextStepManager, which brings the next tool. The lid comes off, then MaskPlayMove takes
 * the water and ScaleMove the powder. Once the lid is back on, GaiZiMoveEnd allows the tap that
 * starts ShakeUp. The feeding bottle then plays out Feed with the baby's Zg_Eat, and its report
 * ends the game.
 */
#include "minigames/feeding/bottle.h"

#include "core/sound/sound.h"
#include "core/sound/sounds/minigames.h"
#include "engine/tween/axis_moves.h"
#include "engine/tween/colours.h"
#include "engine/tween/local_axis_moves.h"
#include "engine/tween/moves.h"
#include "engine/tween/rotations.h"
#include "engine/tween/scales.h"
#include "interaction/tap_target.h"
#include "minigames/feeding/feeding_game.h"

REGISTER(NaiPing);
REGISTER(Zg_GaiZi);
REGISTER(Zg_weinai);
REGISTER(Zg_Eat);

namespace {

constexpr float kFillSeconds = 2, kSpoonfulSeconds = 1, kFetchLidSeconds = 1;
constexpr float kShakeAngle = 20, kSwingSeconds = 0.5f, kMixSeconds = 2.5f;
constexpr int kSwings = 3;

constexpr float kLidLiftedY = 1, kLidLiftSeconds = 0.5f, kLidAwaySeconds = 1.5f, kLidOnSeconds = 0.5f;

constexpr float kToMouthSeconds = 1, kFeedAngle = 107, kTiltSeconds = 0.5f, kDrinkSeconds = 2.5f, kLeaveSeconds = 1;

}  // namespace

void NaiPing::Check(Problems& problems) const {
    problems.RequireComponent<MyCollButton>();
    // The kettle and the spoon dock at the first two, and the spoon's pointer ends at HintPos.
    problems.RequireChildren({"kettlePos", "shaoziPos", "HintPos"});
}

void NaiPing::Start() {
    Get<MyCollButton>()->OnMouseClick.Add(this, [this] { Run(ShakeUp()); });
}

Routine NaiPing::MaskPlayMove() {
    co_await MoveLocalY(water_Mask, 0, kFillSeconds);
    GetInParent<Zg_Game>()->NextStepManager(Zg_Game::Step::WaterIn);
    Praise();
}

Routine NaiPing::ScaleMove() {
    // ScaleIndex is 3, 2 and 1 in turn, so the powder grows to a third, a half and then full size.
    // Only the third call counts down to 0 and goes on to report PowderIn. There must be no
    // fourth, as the divisor would be 0.
    co_await Scale(naifen, 1.f / ScaleIndex, kSpoonfulSeconds);
    if (--ScaleIndex > 0) co_return;
    After(kFetchLidSeconds, [this] { GetInParent<Zg_Game>()->NextStepManager(Zg_Game::Step::PowderIn); });
}

void NaiPing::GaiZiMoveEnd() const {
    naipingHint->SetActive(true);
    Get<MyCollButton>()->canClick = true;
}

Routine NaiPing::ShakeUp() {
    PlaySound(Sound::ZgGame_4);
    // Cleared before the first wait, so that another tap can't start a second shake on top of this
    // one.
    Get<MyCollButton>()->canClick = false;
    naipingHint->SetActive(false);
    // The two fades aren't awaited, so powder turns to milk while the bottle swings.
    Fade(naifen, 0, kMixSeconds);
    Fade(yaohuang, 1, kMixSeconds);
    co_await Rotate(this, kShakeAngle, kSwingSeconds);
    co_await Rotate(this, -kShakeAngle, kSwingSeconds).Loops(kSwings, Yoyo);
    co_await Rotate(this, 0, kSwingSeconds);
    Praise();
    GetInParent<Zg_Game>()->NextStepManager(Zg_Game::Step::Shaken);
}

void NaiPing::Praise() const {
    PlaySound(Sound::setpEffectSound);
    GetInParent<Zg_Game>()->ShowEffect(object);
}

void Zg_GaiZi::Describe(Fields& fields) {
    GameTool::Describe(fields);
    FIELDS(setp1EndPos);
}

void Zg_GaiZi::Start() {
    GameTool::Start();
    // Taken before the hand carries the lid off, so that ScrewOn can bring it back to the same
    // spot.
    startPos = object->Position();
}

void Zg_GaiZi::PickUp() {
    MoveToGameRoot();
    // Only the first touch sends the lid away. Once isOff_ is set, picking it up just starts a
    // drag.
    if (!isOff_) RunEvenHidden(ComeOff());
}

Routine Zg_GaiZi::ComeOff() {
    const Ref<Zg_Game> game = TheGame<Zg_Game>();
    const Ref<Object> hand = game->handManager->object;
    PlaySound(Sound::ZgGame_1);
    LetGo();
    game->Hint->SetActive(false);
    co_await MoveLocalY(this, kLidLiftedY, kLidLiftSeconds);
    co_await MoveX(this, hand->XY().x, kLidAwaySeconds);

    // The parent is set first because setp1EndPos is a place within the hand. The lid then stays
    // hidden until the hand presents it.
    object->SetParent(hand);
    object->SetLocalPosition(setp1EndPos);
    object->SetActive(false);
    isOff_ = true;
    game->NextStepManager(Zg_Game::Step::LidOff);
}

void Zg_GaiZi::Work() {
    if (const Ref<Object> bottle = TargetAt(Child(0), Put)) Run(ScrewOn(bottle->Get<NaiPing>()));
}

Routine Zg_GaiZi::ScrewOn(Ref<NaiPing> bottle) {
    LetGo();
    object->SetParent(bottle->object);
    co_await Move(this, startPos, kLidOnSeconds);
    PlaySound(Sound::setpEffectSound);
    TheGame()->ShowEffect(object);
    bottle->GaiZiMoveEnd();
}

void Zg_weinai::Describe(Fields& fields) {
    GameTool::Describe(fields);
    FIELDS(setp1EndPos, item);
}

void Zg_weinai::Start() {
    GameTool::Start();
    startPos = object->Position();
}

void Zg_weinai::Work() {
    if (const Ref<Object> baby = TargetAt(Child(0), Put)) Run(Feed(baby));
}

Routine Zg_weinai::Feed(Ref<Object> baby) {
    const Ref<Zg_Game> game = TheGame<Zg_Game>();
    const Ref<Zg_Eat> eater = baby->Get<Zg_Eat>();
    LetGo();
    object->SetParent(baby);
    // The bottle is under the baby by now, so its target is given in local coordinates.
    co_await MoveLocal(this, eater->Pos->LocalPosition(), kToMouthSeconds);
    co_await Rotate(this, kFeedAngle, kTiltSeconds);

    PlaySound(Sound::ZgGame_6);
    eater->Paly();
    co_await Fade(item, 0, kDrinkSeconds);

    game->skeletonAni->Loop("moren");
    PlaySound(Sound::setpEffectSound);
    game->ShowEffect(object);
    object->SetAngle(0);
    // This move isn't awaited, so Fed is reported while the bottle is still on its way back.
    Move(this, startPos, kLeaveSeconds);
    game->NextStepManager(Zg_Game::Step::Fed);
}

void Zg_Eat::Paly() const {
    HintItem->SetActive(false);
    // This loops until Feed switches the rig back to "moren" when the milk is gone.
    GetInParent<Zg_Game>()->skeletonAni->Loop("chi");
}
