/*
 * Gives the button its defaults: click sound on, canClickDis at 0.3.
 */
#include "behaviours/pointer_button.h"

REGISTER(MyUIBtn);

void MyUIBtn::Reset() {
    clickPlaySound = true;
    canClickDis = 0.3f;
}
