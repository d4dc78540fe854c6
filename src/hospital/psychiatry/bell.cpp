/*
 * Plays a squash on each press and, when it ends, brings a character from the tray to the test
 * chair. Press blocks further clicks until the animation is over, then checks the chair's wear
 * before handing on to CallPatient.
 */
#include "hospital/psychiatry/bell.h"

#include "characters/cast_member.h"
#include "characters/tray/tray.h"
#include "engine/content/require_fields.h"
#include "engine/tween/shaped_scales.h"
#include "hospital/psychiatry/test_chair.h"
#include "hospital/repair/wear.h"
#include "services/analytics/my_flurry.h"

REGISTER(XPressEffect);

namespace {

constexpr float kSquashedY = 0.65f;

}  // namespace

void XPressEffect::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(Jsk_Chair, XLJskChair);
}

void XPressEffect::Check(Problems& problems) const {
    REQUIRE_FIELDS(Jsk_Chair, XLJskChair);
    // The leading :: is needed because the field Jsk_Chair hides the class of the same name.
    if (Jsk_Chair) problems.Require(bool(Jsk_Chair->Get<::Jsk_Chair>()), "the bell calls into a test chair");
}

void XPressEffect::Start() {
    MyCollButton::Start();
    restScaleY_ = object->LocalScale().y;
    OnMouseClick.Add(this, &XPressEffect::Press);
}

void XPressEffect::Press() {
    MyFlurry::LogEvent("精神科按铃的点击次数");
    canClick = false;
    const float restY = restScaleY_;
    // Two yoyo loops go down to 0.65 of the resting height and back, 0.4 seconds in all. Clicks
    // are allowed again before the wear test, so a worn-out chair doesn't leave the bell dead.
    ScaleY(object, restY * kSquashedY, kSquashSeconds).Ease(InOutSine).Loops(2, Yoyo).OnComplete(this, [this] {
        canClick = true;
        if (XLJskChair->GetCount() <= 0) return;
        CallPatient();
    });
}

void XPressEffect::CallPatient() const {
    const Ref<::Jsk_Chair> chair = Jsk_Chair->Get<::Jsk_Chair>();
    // One a press; a patient who sits there already makes way as the chair's overflow says.
    for (const Ref<Object>& inTray : BanShi::Instance()->CharaParentTrans->ChildList()) {
        const Ref<CastMember> character = inTray->Get<CastMember>();
        if (!character || character->IsGhost()) continue;
        character->PutInScene(Jsk_Chair->Position(), chair, false);
        return;
    }
}
