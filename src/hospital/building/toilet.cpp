/*
 * Extends the chair with a flush: the effect plays when a character gets up, not when other goods
 * are lifted off, and `Reset` picks the sound.
 */
#include "hospital/building/toilet.h"

#include "core/sound/sounds/hospital.h"
#include "engine/particles/particles.h"

REGISTER(MaTong);

void MaTong::Describe(Fields& fields) {
    Chair::Describe(fields);
    FIELDS(flush);
}

void MaTong::Reset() {
    Chair::Reset();
    sound = Sound::chongMaTong;
}

void MaTong::CharacterSitDown(Ref<Goods> goods, bool isSitDown) {
    if (!isSitDown && flush && goods->Get<IChara>()) flush->Play();
    Chair::CharacterSitDown(goods, isSitDown);
}
