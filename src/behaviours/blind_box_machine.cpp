/*
 * Turns a coin into one drawn box. The OpenFunc of rmbVessel readies the button through SetOpen, a
 * tap runs PlayMangHe, and three seconds later DropBox ends the light show and lowers a copied
 * model. isPlay links these steps: it is cleared as a draw begins, so another draw waits for
 * SetOpen(true).
 */
#include "behaviours/blind_box_machine.h"

#include "core/sound/sound.h"
#include "core/sound/sounds/props.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/physics/collider.h"
#include "engine/tween/local_axis_moves.h"
#include "engine/tween/shaped_scales.h"

REGISTER(MangHeJi);

namespace {

constexpr float kSquash = 0.6f;
constexpr float kSquashSeconds = 0.1f;
constexpr float kHopSeconds = 0.2f;
constexpr float kDrawSeconds = 3;
constexpr float kTrayY = -1;
constexpr float kDropSeconds = 1;
/// Keeps a dropped box in front of the machine.
constexpr float kBoxDepth = -0.1f;

}  // namespace

void MangHeJi::Describe(Fields& fields) {
    FIELDS(rmbVessel, MoneyPao, StartBtn, PutGray, StartMove, TipCircle, TipPoint, MangHe);
}

void MangHeJi::Check(Problems& problems) const {
    REQUIRE_FIELDS(rmbVessel, MoneyPao, StartBtn, StartMove, TipCircle, TipPoint, MangHe);
}

void MangHeJi::Start() {
    ShowReady();
    rmbVessel->OpenFunc.Add(this, &MangHeJi::SetOpen);
    StartBtn->OnMouseClick.Add(this, &MangHeJi::PlayMangHe);
}

void MangHeJi::SetOpen(bool isOpen) {
    isPlay = isOpen;
    if (isOpen) StartBtn->canClick = true;
    ShowReady();
}

void MangHeJi::ShowReady() {
    StartBtn->Get<Renderer>()->look.shade = isPlay ? Shade::Plain : PutGray;
    StartMove->SetActive(isPlay);
}

void MangHeJi::PlayMangHe() {
    if (!isPlay) return;
    SetOpen(false);
    // SetOpen(false) changes only isPlay and the look, so clicks are shut off here; SetOpen(true)
    // lets them in again.
    StartBtn->canClick = false;
    Sequence(this).Append(ScaleY(StartBtn, kSquash, kSquashSeconds)).Append(ScaleY(StartBtn, 1, kSquashSeconds));

    TipPoint->SetActive(true);
    Run(HopLight());
    PlaySound(Sound::chouMangHe);
    After(kDrawSeconds, [this] { DropBox(); });
}

Routine MangHeJi::HopLight() {
    while (true) {
        co_await Seconds(kHopSeconds);
        // Random::Int leaves out its upper bound: with nine children it draws 0 to 7, never the
        // last child, which is TipPoint itself.
        TipPoint->SetLocalPosition(TipCircle->Child(Random::Int(0, TipCircle->ChildCount() - 1))->LocalPosition());
    }
}

void MangHeJi::DropBox() {
    TipPoint->SetActive(false);
    // HopLight has no end of its own and would go on moving the hidden light.
    StopAllRoutines();

    const Ref<Object> model = Random::Pick(MangHe);
    const Ref<Object> box = model->Copy(model->Parent());
    box->SetActive(true);
    // The copy falls under the model's own parent, so kTrayY is measured in the same space as the
    // model. Only once it has landed does it join the machine's parent and get its collider
    // switched on.
    MoveLocalY(box, kTrayY, kDropSeconds).OnComplete(this, [this, box] {
        box->SetParent(Parent());
        box->SetZ(object->Position().z + kBoxDepth);
        box->Get<Collider>()->SetEnabled(true);
        MoneyPao->Show();
    });
}
