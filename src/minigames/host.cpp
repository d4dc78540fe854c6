/*
 * Carries a treatment game from request to return. A request closes the tray and waits, then
 * `Open` spawns the game and hides the room; a win raises that game's completion and runs the
 * celebration; leaving shows an advert and then destroys the game and restores the room. `state_`
 * guards each of these steps, so that requests and wins out of turn are dropped, while `pending_`
 * holds the one delayed routine that a room switch or a reset may have to stop.
 */
#include "minigames/host.h"

#include <array>

#include "characters/tray/tray.h"
#include "core/camera/move_cam.h"
#include "core/game_object_pool.h"
#include "core/my_event.h"
#include "core/rooms/my_global.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/minigames.h"
#include "engine/graphics/camera.h"
#include "engine/tween/moves.h"
#include "engine/tween/scales.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/ui.h"
#include "interaction/touch_frame.h"
#include "minigames/treatment_game.h"
#include "services/adverts/interstitial_adverts.h"

REGISTER(MiniGameCtrl);

namespace {

constexpr int kGameCount = MiniGameCtrl::kFeeding + 1;
constexpr float kOpenSeconds = 0.6f, kCloseTraySeconds = 0.5f, kCloseTrayDelay = 0.1f;
constexpr float kStarsSeconds = 1, kForgetSeconds = 5;
constexpr float kPulseScale = 1.3f, kPulseSeconds = 1;

}  // namespace

void MiniGameCtrl::Describe(Fields& fields) {
    FIELDS(minigames, child0, canvas, back, DoneSp, win, Success, hand, handPaths, roomInterface);
}

void MiniGameCtrl::Check(Problems& problems) const {
    problems.Require(Count(minigames) == kGameCount, "there are six games");
    problems.Require(hand.size() == handPaths.size(), "each hand that applauds has its path");
}

void MiniGameCtrl::Start() {
    // A scene without the games gets a bare host when a character asks for one.
    if (!back) return;
    // Must be read before `ResumeSuccess` below, which puts this sprite back on the button.
    ReturnSp = back->Get<UiImage>()->sprite;
    back->onClick.Add(this, &MiniGameCtrl::Leave);
    ShowGame.Add(this, &MiniGameCtrl::CreatPrefab);
    MyEvent::Instance()->startLoadingScene.Add(this, &MiniGameCtrl::OnRoomSwitch);
    MyEvent::Instance()->LoadSceneDone.Add(this, [this] { After(NextFrame(), [this] { betweenRooms_ = false; }); });
    ResumeSuccess();
}

void MiniGameCtrl::LateUpdate() {
    // The camera may still be gliding when a game opens.
    if (target) object->SetXY(Camera::Main()->object->XY());
}

Event<>& MiniGameCtrl::CompletionOf(int gameIndex) {
    // The order follows the `Game` enum, not the declaration of the events, which has
    // `WkGameComplete` before `JzGameComplete`. An index outside it, `kNone` included, makes `at`
    // throw.
    const std::array completions{&YcGameComplete, &JzGameComplete, &WkGameComplete,
                                 &WgGameComplete, &BfGameComplete, &EkGameComplete};
    return *completions.at(gameIndex);
}

void MiniGameCtrl::CreatPrefab(int gameIndex, std::string CharaName) {
    if (!CanOpen()) return;
    // Set at once rather than in `Open`, so that a second request within the 0.6 seconds of
    // waiting fails `CanOpen`.
    state_ = State::Opening;
    GameIndex = gameIndex;
    if (const Ref<BanShi> tray = BanShi::Existing()) tray->CloseBanShi(kCloseTraySeconds, kCloseTrayDelay);
    pending_ = After(kOpenSeconds, [this, CharaName] { Open(CharaName); });
}

void MiniGameCtrl::Open(const std::string& charaName) {
    // Raised while the room is still active, so listeners can act before it is hidden.
    ShowInit();
    state_ = State::Playing;
    target = Spawn(minigames.at(GameIndex), child0->Position(), canvas);
    if (!charaName.empty()) target->Get<TreatmentGame>()->SetCharaName(charaName);
    child0->SetActive(true);

    ShowRoom(false);
    ShowRoomInterface(false);
}

void MiniGameCtrl::ShowRoom(bool shown) {
    MyGlobal::Instance()->ActiveScene_Tf()->SetActive(shown);
    if (const Ref<BanShi> tray = BanShi::Existing()) tray->object->SetActive(shown);
}

void MiniGameCtrl::ShowRoomInterface(bool shown) const {
    for (const Ref<Object>& each : roomInterface) each->SetActive(shown);
    MoveCam::Instance()->SetCanUse(shown);
}

void MiniGameCtrl::OnRoomSwitch() {
    betweenRooms_ = true;
    // A game that opened in the frame between a door's tap and the loading closes with the room it opened in, so
    // that the next room is not shown with its buttons and panels hidden behind it.
    if (target) return BackScene(false);
    // The game was still waiting to open and has hidden nothing yet. Stopping the wait and
    // dropping the cures tied to its win is enough; without the latter, a later win of the same
    // game would raise them too.
    if (state_ != State::Opening) return;
    pending_.Stop();
    ClearCompletions();
    GameIndex = kNone;
    state_ = State::Idle;
}

void MiniGameCtrl::GameSuccess() {
    // Lets a game be won once: a repeated report finds `Won`, and one that comes behind the advert
    // finds `Leaving`.
    if (state_ != State::Playing) return;
    state_ = State::Won;
    CompletionOf(GameIndex).RaiseOnce();
    pending_ = Run(Celebrate());
}

Routine MiniGameCtrl::Celebrate() {
    PlaySound(Sound::guzhang);
    win->SetActive(true);
    for (const Ref<TweenAnimation>& animation : win->GetAll<TweenAnimation>()) animation->Restart();
    Success->SetActive(true);
    for (int i = 0; i < Count(hand); ++i) MoveLocal(hand[i], handPaths[i].shown, handPaths[i].seconds);
    back->Get<UiImage>()->sprite = DoneSp;
    btnTween.Replace(Scale(back, kPulseScale, kPulseSeconds).Loops(kForever, Yoyo));

    co_await Seconds(kStarsSeconds);
    for (const Ref<Object>& each : hand) each->Child("Star")->SetActive(true);
    // Four more seconds after the stars, which makes five from the win. Only the index is
    // forgotten; the game stays open until the player leaves it.
    co_await Seconds(kForgetSeconds - kStarsSeconds);
    GameIndex = kNone;
}

void MiniGameCtrl::ResumeSuccess() {
    // The celebration has to stop first, or it would wake later and show the stars on hands
    // already parked.
    pending_.Stop();
    GameIndex = kNone;
    btnTween.Kill();
    back->object->SetLocalScale(1);
    back->Get<UiImage>()->sprite = ReturnSp;
    win->SetActive(false);
    Success->SetActive(false);
    for (int i = 0; i < Count(hand); ++i) {
        KillTweensOf(hand[i]);
        hand[i]->SetLocalXY(handPaths[i].parked);
        hand[i]->Child("Star")->SetActive(false);
    }
}

void MiniGameCtrl::Leave() {
    // The game runs on behind the advert, and must not be won there.
    state_ = State::Leaving;
    AdMobInterstitialAds::Instance()->ShowAds({this, [this] { BackScene(false); }});
}

void MiniGameCtrl::BackScene(bool isMain) {
    // The advert's callback may come after a room switch has closed the game; there is then
    // nothing left to close.
    if (!target) return;
    // Fingers come up while the game still exists, since they may be holding its tools.
    TouchFrame::Instance()->ForceUpAllFinger();
    ResumeSuccess();
    ClearCompletions();
    child0->SetActive(false);
    // `target` is emptied as the game is destroyed, so `LateUpdate` stops following the camera and
    // a second call returns early.
    std::exchange(target, {})->Destroy();
    state_ = State::Idle;

    if (!isMain) ShowRoom(true);
    ShowRoomInterface(true);
}

void MiniGameCtrl::ClearCompletions() {
    for (int game = 0; game < kGameCount; ++game) CompletionOf(game).Clear();
}
