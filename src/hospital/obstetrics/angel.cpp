/*
 * Each baby put into a cot makes AddBaby count the other cots, and two filled ones launch the
 * angel. The flight is the leading tween: it locks the cots once the angel has grown in, replays
 * the separate heart tween at the kisses and unlocks the cots at its end. Both tweens are built
 * together and kept for replay.
 */
#include "hospital/obstetrics/angel.h"

#include "engine/content/require_fields.h"
#include "engine/rig/rig.h"
#include "engine/tween/grow_and_shrink.h"
#include "engine/tween/moves.h"
#include "services/analytics/my_flurry.h"

REGISTER(Angle);

namespace {

constexpr int kStops = 4;
constexpr Vec3 kHeartBlown{-0.4f, 1, 0}, kHeartAtLips{-0.14f, 0.48f, 0};
constexpr float kHeartGrowSeconds = 0.3f, kHeartFlySeconds = 0.3f, kHeartFadeSeconds = 0.2f;

}  // namespace

void Angle::Describe(Fields& fields) {
    FIELDS(heart, BabyBed, littleAngle, AnglePoints);
}

void Angle::Check(Problems& problems) const {
    REQUIRE_FIELDS(heart, littleAngle);
    problems.Require(AnglePoints.size() == kStops + 1, "needs four stops and a resting point");
    problems.Require(!BabyBed.empty(), "needs the cots that it watches");
    if (littleAngle) littleAngle->RequireClips(problems, {"hd", "qin"});
}

void Angle::Start() {
    for (int index = 0; index < Count(BabyBed); ++index) {
        BabyBed[index]->onChildAdded.Add(this, [this, index](Ref<Goods>) { AddBaby(index); });
    }
}

void Angle::AddBaby(int index) {
    int others = 0;
    // The cot just filled is left out, so its own count plays no part. With three cots, filling
    // cot 1 needs cots 0 and 2 to hold exactly one baby each.
    for (int cot = 0; cot < Count(BabyBed); ++cot) others += cot != index && BabyBed[cot]->itemCount == 1;
    if (others != 2) return;
    MyFlurry::LogEvent("妇产科出现小天使的次数");
    // A kept tween stays active after it has finished, so later flights rewind it instead of
    // building another. They reuse the stop positions read when it was built.
    if (seq.IsActive()) {
        seq.Restart();
        return;
    }
    Heartseq = BuildHeartPuff();
    seq = BuildFlight();
}

Tween Angle::BuildHeartPuff() {
    return Sequence(this)
        .Append(GrowIn(heart, kHeartGrowSeconds))
        .Append(MoveLocal(heart, kHeartBlown, kHeartFlySeconds))
        .Append(ShrinkAway(heart, kHeartFadeSeconds))
        .Call([this] { heart->SetLocalPosition(kHeartAtLips); })
        .Keep()
        .Pause();
}

Tween Angle::BuildFlight() {
    const Ref<Object> flier = littleAngle->object->Parent();
    std::vector<Vec3> stops;
    stops.reserve(AnglePoints.size());
    for (const Ref<Object>& point : AnglePoints) stops.push_back(point->Position());
    const auto hover = [this] { littleAngle->Loop("hd"); };
    Sequence flight = Sequence(this).Append(GrowIn(flier, kStepSeconds)).Call([this, hover] {
        LockCots();
        hover();
    });
    // Kisses follow stops 0, 1 and 2; the last stop has none and leads straight into the
    // shrinking. With growing and shrinking, the flight takes 1 + 4 * 1 + 3 * 1.33 + 1 = 9.99
    // seconds.
    for (int stop = 0; stop < kStops; ++stop) {
        if (stop > 0) flight = flight.Wait(kKissSeconds).Call(hover);
        flight = flight.Append(Move(flier, stops[stop], kStepSeconds));
        if (stop < kStops - 1) flight = flight.Call([this] { Kiss(); });
    }
    return flight.Append(ShrinkAway(flier, kStepSeconds))
        .Call([flier, rest = stops[kStops]] { flier->SetPosition(rest); })
        .Call([this] { UnlockCots(); })
        .Keep();
}

void Angle::Kiss() {
    littleAngle->PlayOnce("qin");
    Heartseq.Restart();
}

void Angle::LockCots() {
    for (const Ref<Vessel>& cot : BabyBed) {
        cot->SetVesselCanUse(false);
        if (const Ref<Goods> baby = cot->GetLastGoods()) {
            baby->SetCanDrag(false);
            AddOnce(locked_, baby);
        }
    }
}

void Angle::UnlockCots() {
    // Whatever took a baby out of its cot during the flight, the baby is free again wherever it is now.
    for (const Ref<Vessel>& cot : BabyBed) cot->SetVesselCanUse(true);
    for (const Ref<Goods>& baby : locked_) {
        if (baby) baby->SetCanDrag(true);
    }
    locked_.clear();
}
