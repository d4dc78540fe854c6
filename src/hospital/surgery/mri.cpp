/*
 * Runs a scan as two chained tween sequences, the first started when the bed receives a patient.
 * It raises the bed and slides it in; its end starts the second, which brings the bed back and
 * leads to `EndScan`. Meanwhile two routines change the readings and the screens for as long as
 * `operation` is true. The bed is closed at the start, and both the end of a scan and the
 * patient's removal may reopen it.
 */
#include "hospital/surgery/mri.h"

#include "behaviours/tap_looks.h"
#include "core/machine_names.h"
#include "core/record/save_read_info.h"
#include "core/sound/sounds/specialists.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/text.h"
#include "engine/physics/collider.h"
#include "engine/tween/colours.h"
#include "engine/tween/local_axis_moves.h"
#include "engine/tween/shaped_scales.h"
#include "interaction/goods.h"

REGISTER(Wk_HeCi);

namespace {

constexpr XLEnum kMachine = XLEnum::XLWkHeCiBed;
/// Lying on its back, head first into the tube.
constexpr float kLyingAngle = 90;
constexpr float kDoorSeconds = 0.2f;
constexpr float kSpringStretch = 1.2f;
constexpr float kRiseSeconds = 1, kSlideInSeconds = 2, kInsideSeconds = 5, kSlideOutSeconds = 1, kPauseSeconds = 1;
constexpr float kReadingSeconds = 1, kPictureSeconds = 2;
/// Readings lie from 18 to 25.
constexpr int kLowestReading = 18, kHighestReading = 25;
constexpr float kDotFadeSeconds = 0.4f, kDotStagger = 0.1f;

// Any alpha above zero counts, so a dot halfway through its fade is still lit.
bool IsLit(Ref<SpriteRenderer> dot) {
    return dot->color.a > 0;
}

}  // namespace

void Wk_HeCi::Describe(Fields& fields) {
    FIELDS(Door, GanTanHao, RedTip, LanGuang, ShowPoints, ShowNumber, Screen1, Screen2, Screen3, Screen4, HeCiBed,
           TanHuang, doorOpenY, doorShutY, bedOutX, bedInX, bedRestY, bedRaisedY);
}

void Wk_HeCi::Check(Problems& problems) const {
    REQUIRE_FIELDS(Door, GanTanHao, RedTip, LanGuang, ShowNumber, Screen1, Screen2, Screen3, Screen4, HeCiBed,
                   TanHuang);
    // A rise lights up to dot 4 and keeps the one after it.
    problems.Require(ShowPoints.size() >= 6, "needs six dots or more");
}

// The bed's own events drive everything: adding goods starts a scan, removing them resets the bed
// and door.
void Wk_HeCi::Start() {
    HeCiBed->onChildAdded.Add(this, &Wk_HeCi::BedAddChara);
    HeCiBed->onChildRemoved.Add(this, [this](Ref<Goods>) { BedRemoveChara(); });
}

void Wk_HeCi::BedAddChara(Ref<Goods> inGoods) {
    // Must be true before the two routines start: both test it first and would end at once
    // otherwise.
    operation = true;
    inGoods->this_Coll2D()->SetEnabled(false);
    HeCiBed->SetVesselCanUse(false);
    inGoods->TurnTo(kLyingAngle, 0);

    // Kept in a member so that `BedRemoveChara` can stop the door halfway.
    doorTween = MoveLocalY(Door, doorShutY, kDoorSeconds);
    ShowSigns(true);
    sourceItemredJingBao = PlaySound(Sound::redJingBao);
    Run(RandomNumber());
    Run(ChangeImage());

    const Ref<Object> bed = HeCiBed->object;
    // The spring and the bed move together in the first second because of `Join`; the slide begins
    // only when both are done. With the 5 s wait, `SlideOut` follows after 1 + 2 + 5 = 8 s.
    HeCiSeq = Sequence(this)
                  .Append(ScaleY(TanHuang, kSpringStretch, kRiseSeconds))
                  .Join(MoveLocalY(bed, bedRaisedY, kRiseSeconds))
                  .Call([] { PlaySound(Sound::ctCheckMove); })
                  .Append(MoveLocalX(bed, bedInX, kSlideInSeconds))
                  .Wait(kInsideSeconds)
                  .OnComplete(this, [this, inGoods] { SlideOut(inGoods); });
}

// Mirrors the way in: the bed must be out of the tube before it sinks, and the spring shrinks back
// to scale 1 along with it.
void Wk_HeCi::SlideOut(Ref<Goods> patient) {
    const Ref<Object> bed = HeCiBed->object;
    HeCiRewindSeq = Sequence(this)
                        .Append(MoveLocalX(bed, bedOutX, kSlideOutSeconds))
                        .Wait(kPauseSeconds)
                        .Append(ScaleY(TanHuang, 1, kRiseSeconds))
                        .Join(MoveLocalY(bed, bedRestY, kRiseSeconds))
                        .OnComplete(this, [this, patient] { EndScan(patient); });
}

void Wk_HeCi::EndScan(Ref<Goods> patient) {
    // The patient may have gone to the tray with a change of rooms meanwhile.
    if (patient) patient->this_Coll2D()->SetEnabled(true);
    ReopenBedIfItWorks();
    // Ends the loops of `RandomNumber` and `ChangeImage`, which have no other exit.
    operation = false;
    doorTween = MoveLocalY(Door, doorOpenY, kDoorSeconds);
    ShowSigns(false);
    // The handle stands for the alarm alone: once that has ended, stopping it spares whatever the player plays now.
    sourceItemredJingBao.Stop();
}

// Puts the door at its open height at once. A door tween still running is killed first, or it
// would go on moving the door after the height is set.
void Wk_HeCi::BedRemoveChara() {
    ReopenBedIfItWorks();
    if (doorTween.IsActive()) doorTween.Kill();
    doorTween = {};
    Door->SetLocalY(doorOpenY);
}

// A count of zero for this machine in the record leaves the bed closed.
void Wk_HeCi::ReopenBedIfItWorks() const {
    if (Record().XLCount[kMachine] != 0) HeCiBed->SetVesselCanUse(true);
}

void Wk_HeCi::ShowSigns(bool shown) const {
    for (const Ref<Object>& sign : {LanGuang, GanTanHao, RedTip}) sign->SetActive(shown);
}

// `LastNumber` starts at 0, so the very first reading is a rise. An equal reading is not: 20 after
// 20 lowers the dots. The upper bound of `Random::Int` is excluded, hence the + 1; a rise passes 3
// or 4, a fall 0 to 2.
Routine Wk_HeCi::RandomNumber() {
    while (operation) {
        co_await Seconds(kReadingSeconds);
        const int number = Random::Int(kLowestReading, kHighestReading + 1);
        ShowNumber->text = std::to_string(number);
        const bool rose = number > LastNumber;
        LastNumber = number;
        if (rose) {
            RaiseDots(Random::Int(3, 5));
        } else {
            LowerDots(Random::Int(0, 3));
        }
    }
}

// Puts out the dots after index k at once, lights those before it one by one, and leaves dot k as
// it is. With six dots and k = 3, dots 4 and 5 go out, dots 0 to 2 light after 0.1, 0.2 and 0.3 s,
// and dot 3 is untouched.
void Wk_HeCi::RaiseDots(int k) const {
    for (int i = k + 1; i < Count(ShowPoints); ++i) Fade(ShowPoints[i], 0, 0);
    for (int i = 0; i < k; ++i) Fade(ShowPoints[i], 1, kDotFadeSeconds).Delay(kDotStagger * float(i + 1));
}

// Puts out all but dot k, from the far end down and then from the start up. With six dots and k =
// 2 the order is 5, 4, 3, 0, 1. A dark dot is skipped but keeps its step, so the delays of the
// others don't shift.
void Wk_HeCi::LowerDots(int k) const {
    std::vector<int> order;
    for (int i = Count(ShowPoints) - 1; i > k; --i) order.push_back(i);
    for (int i = 0; i < k; ++i) order.push_back(i);
    for (int step = 0; step < Count(order); ++step) {
        const Ref<SpriteRenderer> dot = ShowPoints[order[step]];
        if (IsLit(dot)) Fade(dot, 0, kDotFadeSeconds).Delay(kDotStagger * float(step + 1));
    }
}

Routine Wk_HeCi::ChangeImage() {
    while (operation) {
        co_await Seconds(kPictureSeconds);
        for (const Ref<ClickChange>& screen : {Screen1, Screen2, Screen3, Screen4}) screen->ChangeContent();
    }
}
