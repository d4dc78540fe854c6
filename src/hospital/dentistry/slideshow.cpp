/*
 * Fades child pictures in and out in turn for as long as the object is enabled. OnEnable clears
 * the pictures and starts the Show routine, and OnDisable stops it.
 */
#include "hospital/dentistry/slideshow.h"

#include "engine/tween/colours.h"

REGISTER(Yc_LoopShow);

void Yc_LoopShow::Describe(Fields& fields) {
    FIELDS(loop);
}

void Yc_LoopShow::OnEnable() {
    loop = true;
    // Whatever was half faded when the show stopped starts again from nothing.
    for (int i = 0; i < object->ChildCount(); ++i) {
        KillTweensOf(Child(i));
        Child(i)->Get<SpriteRenderer>()->color.a = 0;
    }
    Run(Show());
}

void Yc_LoopShow::OnDisable() {
    loop = false;
    StopAllRoutines();
}

Routine Yc_LoopShow::Show() {
    do {
        for (int i = 0; i < object->ChildCount(); ++i) {
            const Ref<SpriteRenderer> picture = Child(i)->Get<SpriteRenderer>();
            Fade(picture, 1, kFadeInSeconds);
            // The 2 seconds include the 1 second fade-in, so a picture stands at full strength for
            // about 1 second.
            co_await Seconds(kShownSeconds);
            Fade(picture, 0, kFadeOutSeconds);
        }
    } while (loop);
}
