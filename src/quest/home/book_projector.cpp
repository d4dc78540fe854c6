/*
 * Shines one hint picture at a time and puts it out again, tap by tap. MouseClick flips isShow and
 * runs Show or Hide, which both fade the hint's pictures and the light. nowIndex stays on the lit
 * hint until Hide moves it on, so the next Show finds the following one. canClick is cleared as a
 * fade begins and set as it ends.
 */
#include "quest/home/book_projector.h"

#include "engine/content/require_fields.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/particles/particles.h"
#include "engine/tween/colours.h"

REGISTER(Ho_BookProjection);

namespace {

constexpr float kFadeSeconds = 1;

}  // namespace

void Ho_BookProjection::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(nowIndex, hintObjs, lightSR, part, isShow);
    OPERATION(MouseClick);
}

void Ho_BookProjection::Check(Problems& problems) const {
    REQUIRE_FIELDS(lightSR, part);
    problems.Require(!hintObjs.empty(), "needs hint pictures");
    for (const Ref<Object>& hint : hintObjs) {
        // For a hint without a picture FadeHint would start no fade, and canClick would stay false
        // after the tap.
        problems.Require(hint && hint->GetInChildren<SpriteRenderer>(Hidden::Include), "every hint holds a picture");
    }
}

void Ho_BookProjection::Start() {
    MyCollButton::Start();
    OnMouseClick.Add(this, &Ho_BookProjection::MouseClick);
}

void Ho_BookProjection::MouseClick() {
    isShow = !isShow;
    if (isShow) {
        Show();
    } else {
        Hide();
    }
}

void Ho_BookProjection::Hide() {
    part->Stop();
    const Ref<Object> hint = hintObjs[nowIndex];
    if (const Ref<Particles> sparkle = hint->GetInChildren<Particles>()) sparkle->Stop();
    FadeHint(hint, 0);
    Fade(lightSR, 0, kFadeSeconds);
    canClick = false;
    // Moves on once the fade has its hint: with three hints, index 2 goes to (2 + 1) % 3 = 0. The
    // list must not be empty, as a remainder by 0 is undefined.
    nowIndex = (nowIndex + 1) % int(hintObjs.size());
}

void Ho_BookProjection::Show() {
    // Hide fades a hint out but leaves its object active, so the last one is switched off here.
    for (const Ref<Object>& hint : hintObjs) hint->SetActive(false);
    const Ref<Object> hint = hintObjs[nowIndex];
    hint->SetActive(true);
    part->object->SetActive(true);
    part->Play();
    for (const Ref<SpriteRenderer>& picture : hint->GetAllInChildren<SpriteRenderer>(Hidden::Include)) {
        picture->color.a = 0;
    }
    FadeHint(hint, 1);
    lightSR->color.a = 0;
    Fade(lightSR, 1, kFadeSeconds);
    canClick = false;
}

void Ho_BookProjection::FadeHint(Ref<Object> hint, float alpha) {
    for (const Ref<SpriteRenderer>& picture : hint->GetAllInChildren<SpriteRenderer>(Hidden::Include)) {
        Fade(picture, alpha, kFadeSeconds).OnComplete(this, [this] { canClick = true; });
    }
}
