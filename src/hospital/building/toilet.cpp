#include "hospital/building/toilet.h"

#include "core/sound/sounds/hospital.h"

REGISTER(MaTong);

void MaTong::Reset() {
    Chair::Reset();
    sound = Sound::chongMaTong;
}
