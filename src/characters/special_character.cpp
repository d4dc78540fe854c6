/*
 * Shows a character's faces as clips of a single rig, each clip named after its face. Check
 * demands a clip for every face in kFaces, and Awake finds the rig that ChangeFace plays on, so no
 * face can change before Awake.
 */
#include "characters/special_character.h"

#include "engine/rig/rig.h"

REGISTER(Character_Spine);
REGISTER(Character_DB);

using enum CharacterFace;

namespace {

const std::vector<CharacterFace> kFaces = {moren, kaixin, chi, nanguo};

}  // namespace

void Character_Spine::Check(Problems& problems) const {
    CastMember::Check(problems);
    const Ref<Rig> rig = GetInChildren<Rig>(Hidden::Include);
    problems.Require(bool(rig), "a special character needs a rig");
    if (!rig) return;
    for (const CharacterFace face : kFaces) rig->RequireClips(problems, {EnumName(face)});
}

void Character_Spine::Awake() {
    CastMember::Awake();
    face_spine = GetInChildren<Rig>(Hidden::Include);
}

void Character_Spine::MouseDown() {
    CastMember::MouseDown();
    if (canMove || IsInTray()) ChangeFace(kaixin);
}

float Character_Spine::ChangeFace(CharacterFace face, bool) {
    // Laugh is asked last and only for kaixin, so other faces never trigger it. A result of 0
    // means that no clip was started.
    if (!canChangeFace || !Contains(kFaces, face) || (face == kaixin && !Laugh())) return 0;
    changeFace_Coro.Stop();
    const std::string& clip = EnumName(face);
    if (face == moren) {
        face_spine->Queue(clip, RestDelay()).Times(0);
    } else {
        face_spine->Loop(clip);
    }
    return face_spine->ClipLength(clip);
}

void Character_DB::MyDataEvent() {
    if (IsInTray()) return;
    LogDebug("{}***{}", Parent() ? Parent()->name : "", Name());
    PutBackBan();
}
