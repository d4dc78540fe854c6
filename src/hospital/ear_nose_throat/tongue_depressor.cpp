/*
 * Makes a character open its mouth when the depressor is dragged over it. DragMove looks under the
 * depressor on each move, and isPlaying bars a second reaction until a delayed callback clears it.
 * OnDisable ends that wait early, so the flag and the routine handle change together.
 */
#include "hospital/ear_nose_throat/tongue_depressor.h"

#include "characters/character.h"
#include "characters/ordinary_cast.h"
#include "core/coroutine_helper.h"
#include "core/sound/sounds/specialists.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

REGISTER(Wg_YaSheBan);

namespace {

constexpr float kAahSeconds = 3;

}  // namespace

void Wg_YaSheBan::Describe(Fields& fields) {
    Toys::Describe(fields);
    FIELDS(isPlaying);
}

const std::vector<std::string>& Wg_YaSheBan::CharaName() {
    return OrdinaryCastNames();
}

void Wg_YaSheBan::DragMove() {
    Toys::DragMove();
    if (isPlaying) return;
    Ref<Character> patient;
    for (const Ref<Collider>& hit : Physics::AtPoint(object->XY())) {
        // The first collider with a cast name ends the search; if it bears no Character, nothing
        // happens on this move.
        if (Contains(CharaName(), hit->object->name)) {
            patient = hit->Get<Character>();
            break;
        }
    }
    if (!patient) return;

    // Set at once, because further drag moves over the same patient would otherwise restart the
    // sound and the face.
    isPlaying = true;
    PlaySound(Sound::NewAdd_5);
    patient->ChangeFaceAMinites(CharacterFace::hesuan, kAahSeconds,
                                {patient, [patient] { patient->ChangeFace(CharacterFace::moren, true); }});
    // On the persistent host, so that the wait ends even when the room is left.
    reaction_ = CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo({this,
                                                                                 [this] {
                                                                                     isPlaying = false;
                                                                                     reaction_ = {};
                                                                                 }},
                                                                                kAahSeconds));
}

void Wg_YaSheBan::RebuildAndInVessel() {
    object->SetActive(true);
    Toys::RebuildAndInVessel();
}

void Wg_YaSheBan::OnDisable() {
    Toys::OnDisable();
    if (!reaction_.IsRunning()) return;
    reaction_.Stop();
    // The stopped wait can no longer clear the flag, and a flag left set would make each later
    // DragMove return early.
    isPlaying = false;
}
