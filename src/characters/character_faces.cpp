/*
 * Decides which clip the face rig plays and for how long. ChangeFace can drop a request, then
 * chooses between the mouth piece, the resting face and a plain clip; ChangeFaceAtOnce skips those
 * choices and obeys only `canChangeFace`. The face shown is not stored but read back from the
 * rig's current clip. Passing faces end through timers.
 */
#include "characters/character.h"
#include "core/game_object_pool.h"
#include "core/rooms/my_global.h"
#include "core/sound/sounds/characters.h"
#include "engine/base/random.h"
#include "engine/rig/rig.h"

using enum CharacterFace;

namespace {

constexpr float kSmileSeconds = 1;
constexpr float kRetchSeconds = 1.3f;
constexpr Vec3 kPuddleDrop{0, -0.2f, 0};

void PlayRetch(SoundType ownVoice) {
    // Draws 0 to 3 give the character's own voice, 4 to 8 `randomYue`, and 9 upwards `charaYue`.
    const int draw = Random::Int(0, 14);
    PlaySound(draw < 4 ? ownVoice : draw < 9 ? Sound::randomYue : Sound::charaYue);
}

}  // namespace

void Character::BoyYue() {
    PlayRetch(Sound::boyYue);
}
void Character::GirlYue() {
    PlayRetch(Sound::girlYue);
}

CharacterFace Character::GetNowFace() const {
    return ParseEnum<CharacterFace>(face_spine->Current()).value_or(moren);
}

bool Character::IsAbsorbed() const {
    return GetNowFace() == shui || GetNowFace() == huazhuang;
}

float Character::ChangeFace(CharacterFace face, bool loop) {
    if (!canChangeFace) return 0;
    if (face == outu || face == outu2) isBoy ? BoyYue() : GirlYue();
    // Returns before the pending change is stopped, so a swallowed laugh leaves the present face
    // and its timer alone.
    if (face == kaixin && !Laugh()) return 0;
    changeFace_Coro.Stop();

    if (JiaYa && face == moren) {
        ShowMouthPiece();
    } else if (JiaYa) {
        InterruptMouthPiece(face);
    } else if (face == moren) {
        // The need decides what rest looks like. Only plain `moren` lets the playing face go on
        // for a while; another resting face is queued with no delay.
        const CharacterFace resting = curCharaNeed->RestingFace();
        face_spine->Queue(EnumName(resting), resting == moren ? RestDelay() : 0).Times(0);
    } else {
        ChangeFaceAtOnce(face, loop);
    }
    // This is the length of the face asked for, even when a resting face or the mouth piece is
    // shown in its place.
    return face_spine->ClipLength(EnumName(face));
}

float Character::ChangeFaceAtOnce(CharacterFace face, bool loop) {
    if (!canChangeFace) return 0;
    changeFace_Coro.Stop();
    face_spine->Play(EnumName(face)).Times(loop ? 0 : 1);
    return 0;
}

void Character::ShowMouthPiece() {
    face_spine->Loop(EnumName(wuzui));
    JiaYa->SetActive(true);
}

/// Any other face brings a mouth of its own, so the piece is put away while it plays.
void Character::InterruptMouthPiece(CharacterFace face) {
    JiaYa->SetActive(false);
    tempCor.Stop();
    // Only `shui` loops, and it sets no timer; other faces play once here, whatever `loop` said.
    ChangeFaceAtOnce(face, face == shui);
    if (face == shui) return;
    tempCor = After(face_spine->ClipLength(EnumName(face)), [this] {
        // The piece may have been taken off while the face played.
        if (JiaYa) return ShowMouthPiece();
        ChangeFaceAtOnce(moren);
    });
}

void Character::Smile() {
    ChangeFaceAMinites(kaixin, kSmileSeconds, {this, [this] { ChangeFace(moren); }});
}

void Character::Retch(CharacterFace face, Ref<Object> from) {
    ChangeFace(face, false);
    After(kRetchSeconds, [this, from] {
        // The floor map has no floor.
        if (MyGlobal::Instance()->rightDownRange)
            Spawn(MyGlobal::Yue(), from->Position() + kPuddleDrop)->Get<Goods>()->HitVessel();
        ChangeFace(moren);
    });
}
