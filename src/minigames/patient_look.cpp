/*
 * Dresses a close-up for its patient: `Start` tints the pictures, picks and shows the face, then
 * loops the mood. `mood_` is what the face falls back to, so a giggle after `Rejoice` returns to
 * laughter. `patient` must be set before `Start` runs.
 */
#include "minigames/patient_look.h"

#include "engine/rig/rig.h"

REGISTER(PatientLook);

namespace {

const std::string kCalm = EnumName(CharacterFace::moren);
const std::string kPoorly = EnumName(CharacterFace::bukaixin);
const std::string kLaughing = EnumName(CharacterFace::kaixin);

void Paint(const std::vector<Ref<Renderer>>& pictures, Color color) {
    for (const Ref<Renderer>& picture : pictures) picture->color = color;
}

}  // namespace

void PatientLook::Check(Problems& problems) const {
    problems.Require(Count(looks) == kCharacterCount, "every character needs a look");
    problems.Require(bool(sitter), "the patient needs a sitter");
    problems.Require(smaller.empty() || bool(mouth), "a head that sits smaller needs a mouth to keep in place");
    for (const auto& [who, factor] : smaller) problems.Require(factor > 0 && factor < 1, "a smaller head is smaller");
}

void PatientLook::Start() {
    const Colours& look = looks.at(patient);
    Paint(skin, look.skin);
    Paint(limbs, look.limbs);
    Paint(ears, look.ears);
    Sit(look.sheet);
    // A rig without the unhappy clip stays calm instead.
    mood_ = face->HasClip(kPoorly) ? kPoorly : kCalm;
    face->Loop(mood_);
}

void PatientLook::Sit(const std::string& sheet) {
    face = sitter->Child(sheet.empty() ? EnumName(patient) : "Face")->Get<Rig>();
    if (!sheet.empty()) face->SetSheet(sheet);
    face->object->SetActive(true);
    if (const auto found = smaller.find(patient); found != smaller.end()) {
        const float factor = found->second;
        sitter->SetLocalScale(sitter->LocalScale() * factor);
        // Scaling alone would move the mouth, so the sitter is drawn towards it by the same
        // factor: with 0.8, a mouth at height 1 and a sitter at 3, the sitter moves to 2.6.
        sitter->SetXY(mouth->XY() + (sitter->XY() - mouth->XY()) * factor);
    }
}

void PatientLook::Giggle() const {
    face->PlayOnce(kLaughing).ThenLoop(mood_);
}

void PatientLook::Rejoice() {
    mood_ = kLaughing;
    face->Loop(mood_);
}
