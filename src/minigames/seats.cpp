#include "interaction/vessels/seats.h"

#include "hospital/care/special_need.h"
#include "minigames/host.h"

namespace {

constexpr float kUntouchableSeconds = 1;

void CureOn(Event<>& win, Ref<Goods> patient) {
    if (const auto need = patient->GetInChildren<CharaNeed>()) {
        win.Add(need, &CharaNeed::ResumeNormalStarte);
    } else if (const auto wish = patient->GetInChildren<SpecialNeed>()) {
        win.Add(wish, &SpecialNeed::ResumeState);
    }
}

}  // namespace

/// A seat, bed or desk that opens a game for whoever is put on it.
template <class Seat, MiniGameCtrl::Game game>
class TreatmentSeat : public Seat {
public:
    void Start() override {
        Seat::Start();
        this->onChildAdded.Add(this, &TreatmentSeat::Treat);
    }

    /// A chair would take a toy too, and open the game for it. While a game opens, for whoever has just sat down,
    /// nobody else takes their place: the game would show one patient and leave another in the seat.
    bool CanInVessel(Ref<Goods> inGoods) override {
        return (game == MiniGameCtrl::kFeeding || inGoods->Get<IChara>()) && MiniGameCtrl::Instance()->CanOpen() &&
               Seat::CanInVessel(inGoods);
    }

private:
    void Treat(Ref<Goods> patient) {
        const Ref<MiniGameCtrl> host = MiniGameCtrl::Instance();
        if (!host->CanOpen()) return;
        patient->canTouch = false;
        patient->After(kUntouchableSeconds, [patient] { patient->canTouch = true; });
        // The feeding desk only lends a baby its bottle: nobody is cured there.
        if constexpr (game != MiniGameCtrl::kFeeding) CureOn(host->CompletionOf(game), patient);
        host->ShowGame(game, patient->Name());
    }
};

class Yc_GameChair : public TreatmentSeat<Chair, MiniGameCtrl::kTeeth> {};
class Jz_GameBed : public TreatmentSeat<Bed_Vessel, MiniGameCtrl::kLeg> {};
class Wk_GameChair : public TreatmentSeat<Chair, MiniGameCtrl::kArm> {};
class Wg_GameBed : public TreatmentSeat<Bed_Vessel, MiniGameCtrl::kEar> {};
class Bf_GameChair : public TreatmentSeat<Chair, MiniGameCtrl::kFracture> {};
class Ek_GameDesk : public TreatmentSeat<Vessel, MiniGameCtrl::kFeeding> {};

REGISTER(Yc_GameChair);
REGISTER(Jz_GameBed);
REGISTER(Wk_GameChair);
REGISTER(Wg_GameBed);
REGISTER(Bf_GameChair);
REGISTER(Ek_GameDesk);
