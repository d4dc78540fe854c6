/*
 * Picks healthy characters and makes them ill. CheckSpawn plans a batch of delayed SpawnSickChara
 * calls, and each of these waits a frame, checks the limit, takes a candidate from NextPatient and
 * sets its state before showing its need.
 */
#include "characters/character.h"
#include "characters/tray/tray.h"
#include "core/cast_names.h"
#include "core/my_const.h"
#include "core/record/save_read_info.h"
#include "services/analytics/my_flurry.h"

namespace {

int CountIn(CharaState state) {
    return std::ranges::count(Record().AllCharaState, state, [](const auto& entry) { return entry.second; });
}

}  // namespace

void BanShi::CheckSpawn() {
    const int ghosts = CountIn(CharaState::sleep), sick = CountIn(CharaState::sick);
    if (ghosts > UnwellLimit || sick >= SickLimit) return;
    const int healthy = TotalChara - sick - ghosts;
    // With 5 sick and 3 ghosts, 22 are healthy and min(10, 12) plans 10. With no sick and 15
    // ghosts, min(10, 5) plans 5. A negative result plans nothing.
    for (int planned = 0; planned < std::min(SickLimit, healthy - SickLimit); ++planned) {
        After(MyConst::Get().NextSpawnDelay(), [this] { SpawnSickChara(CharaNameEnum::Banma); });
    }
}

void BanShi::SpawnSickChara(CharaNameEnum nameEnum) {
    After(NextFrame(), [this, nameEnum] {
        // Counted afresh because the numbers may have changed since the call was planned. At
        // exactly 18 one more can still fall ill.
        if (CountIn(CharaState::sick) + CountIn(CharaState::sleep) > UnwellLimit) return;
        const Ref<Character> patient = NextPatient(nameEnum);
        if (!patient) return;
        MyFlurry::LogEvent("生病的人数");
        patient->SetState(CharaState::sick);
        patient->curCharaNeed->FallIll();
    });
}

/// Those in the room come first, because the child will notice them.
Ref<Character> BanShi::NextPatient(CharaNameEnum spared) const {
    std::vector<Ref<Character>> candidates = outBanshiChara;
    // A child without a Character component adds a null, which the loop below skips.
    for (const Ref<Object>& inTray : CharaParentTrans->ChildList()) candidates.push_back(inTray->Get<Character>());
    for (const Ref<Character>& character : candidates) {
        if (!character || character->NameEnum() == spared) continue;
        if (character->State() == CharaState::normal && character->CanSick) return character;
    }
    return {};
}

/// From now on, the patients that a new game begins with are not reported again.
void BanShi::EndFirstIllnesses() {
    Record().RecordSixSick = true;
    SaveRecord();
}
