/*
 * Reports a treatment game's showing and leaving to the analytics, and passes its successes on to
 * the patient, the cheering scene and the host.
 */
#include "minigames/treatment_game.h"

#include "core/rooms/my_global.h"
#include "minigames/cheers.h"
#include "minigames/host.h"
#include "minigames/patient_look.h"
#include "services/analytics/my_flurry.h"

void TreatmentGame::OnEnable() {
    MyFlurry::LogEvent(shownEvent_);
}

void TreatmentGame::OnDisable() {
    MyFlurry::LogEvent(leftEvent_);
}

void TreatmentGame::SetCharaName(const std::string& charaName) {
    CurCharaName = ParseEnum<CharaNameEnum>(charaName).value_or(CurCharaName);
    // The look keeps a patient of its own, so the two are set together.
    Get<PatientLook>()->patient = CurCharaName;
}

void TreatmentGame::ShowEffect(Ref<Object> trans, float OffsetY) const {
    // Under the game itself, the stars keep their size and outlast what they praise.
    Instantiate(MyGlobal::StarColor_Effect(), trans->Position() + Vec3(0, OffsetY, 0), object);
    // The look and the cheers are optional here: without them the stars still show.
    if (const Ref<PatientLook> look = Get<PatientLook>()) look->Giggle();
    if (const Ref<Cheers> scene = GetInChildren<Cheers>()) scene->Cheer();
}

void TreatmentGame::GameEnd() const {
    if (const Ref<PatientLook> look = Get<PatientLook>()) look->Rejoice();
    MiniGameCtrl::Instance()->GameSuccess();
}

void TreatmentGame::RequireOneEach(Problems& problems, const std::vector<Sprite>& pictures) {
    // ForPatient indexes such a list by the character's number with at(), which throws past the
    // end.
    problems.Require(Count(pictures) == PatientLook::kCharacterCount, "every character needs a picture");
}
