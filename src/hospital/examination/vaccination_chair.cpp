#include "hospital/examination/vaccination_chair.h"

#include "core/enums.h"
#include "engine/base/random.h"
#include "engine/rig/rig.h"

REGISTER(ChairYiMiao);

void ChairYiMiao::CharacterSitDown(Ref<Goods> goods, bool isSitDown) {
    Chair::CharacterSitDown(goods, isSitDown);
    if (!isSitDown) return;
    const CharacterFace face = Random::Int(0, 10) < 5 ? CharacterFace::jianyi : CharacterFace::bukaixin;
    // Straight on the face's rig, past the character's own face rules, so that the face stays until another is set.
    const Ref<Object> head = goods->Child("Head/SpineHead");
    const Ref<Rig> faceRig = head ? head->Get<Rig>() : nullptr;
    if (faceRig && faceRig->HasClip(EnumName(face))) faceRig->Loop(EnumName(face));
}
