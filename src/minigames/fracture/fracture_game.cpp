/*
 * Plays the fracture game from X-ray to dressing. Start shows the patient's arm and runs Scan,
 * after which the hand presents the tool for the bones. That tool's reports go to nieziEnd, which
 * either sends the hand for its next child or, at the last stage, has PutXRayAway clear the panel
 * and call for what follows. The dressing's own report ends the game.
 */
#include "minigames/fracture/fracture_game.h"

#include "core/sound/sound.h"
#include "core/sound/sounds/minigames.h"
#include "engine/tween/colours.h"
#include "engine/tween/local_axis_moves.h"
#include "engine/tween/moves.h"
#include "engine/tween/shaped_scales.h"
#include "minigames/fracture/fracture_tools.h"

REGISTER(Gz_Game);
REGISTER(Gz_HandManager);

namespace {

constexpr float kPanelSeconds = 1, kScanSeconds = 1.5f, kHandSeconds = 1;
constexpr float kMendSeconds = 1, kAdmireSeconds = 1;

}  // namespace

void Gz_Game::Describe(Fields& fields) {
    FIELDS(handManager, gebo, gebos, Xguang, PutBg, wancheng, gz_Niezi, gz_bd);
}

void Gz_Game::Check(Problems& problems) const {
    RequireOneEach(problems, gebos);
    problems.RequireChildren({"gb/ren", "Xguang/Mask", "Xguang/Move"});
}

void Gz_Game::Start() {
    ResetGB();
    // Saved before Scan slides the panel to 0, as PutXRayAway sends it back here.
    XguangStartX = Xguang->LocalPosition().x;
    gz_Niezi->NextStep.Add(this, &Gz_Game::nieziEnd);
    gz_bd->NextStep.Add(this, [this] { GameEnd(); });
    Run(Scan());
}

void Gz_Game::SetCharaName(const std::string& charaName) {
    TreatmentGame::SetCharaName(charaName);
    // The name is only stored. ResetGB reads it from Start, so it must be set before then to
    // affect the arm.
    geboName = charaName;
}

void Gz_Game::ResetGB() {
    Ref<Object> geboItem = gebo->Child(geboName);
    // An arm model named after the patient comes first. Without one, bdIndex keeps its default of
    // 1 and "ren" wears the patient's picture.
    if (geboItem) {
        bdIndex = geboName == EnumName(WaiXingRenName) ? -1 : 0;
    } else {
        geboItem = gebo->Child("ren");
        geboItem->Get<SpriteRenderer>()->sprite = ForPatient(gebos);
    }
    geboItem->SetActive(true);
}

Routine Gz_Game::Scan() {
    co_await MoveLocalX(Xguang, 0, kPanelSeconds);
    PlaySound(Sound::GzGame_1);
    // Not awaited, so the mask opens during the same 1.5 seconds as the move below.
    ScaleY(Xguang->Child("Mask"), 1, kScanSeconds);
    co_await MoveLocalY(Xguang->Child("Move"), 0, kScanSeconds);
    handManager->MoveEndTween({this, [this] { gz_Niezi->Hint(); }});
}

void Gz_Game::nieziEnd() {
    if (gz_Niezi->Step == Gz_Niezi::Stage::Done) {
        Run(PutXRayAway());
    } else {
        // The glow waits for the hand to arrive with its next child; if there is none, it isn't
        // shown.
        handManager->MoveStart({this, [this] { PutBg->SetActive(true); }});
    }
}

Routine Gz_Game::PutXRayAway() {
    gz_Niezi->object->SetActive(false);
    PutBg->SetActive(false);
    co_await Fade(wancheng, 1, kMendSeconds);
    co_await Seconds(kAdmireSeconds);
    co_await MoveLocalX(Xguang, XguangStartX, kPanelSeconds);
    handManager->MoveStart();
}

void Gz_HandManager::MoveStart(const CallBack<>& Play) {
    GlideTo(HandStartPos).OnComplete(this, [this, Play] {
        SetActive(Presented(), false);
        ++ItemIndex;
        // Past the last child Presented() is null. With two children, index 2 leaves the hand away
        // and Play uncalled.
        if (Presented()) MoveEndTween(Play);
    });
}

void Gz_HandManager::MoveEndTween(const CallBack<>& Play) {
    const Ref<Object> item = Presented();
    item->SetActive(true);
    GlideTo(HandEndPos).OnComplete(this, [item, Play] {
        // Touch is allowed only on arrival. A child without a TouchItem is still presented, and
        // Play runs for it too.
        if (const Ref<TouchItem> tool = item->Get<TouchItem>()) tool->canTouch = true;
        Play();
    });
}

Tween Gz_HandManager::GlideTo(Vec3 place) {
    return MoveTween.Replace(MoveLocal(this, place, kHandSeconds));
}
