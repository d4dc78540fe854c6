/*
 * Lets timed components run and checks what becomes of their objects. Each test builds its objects
 * by hand, hooks up a counter where an event matters, passes time with Wait or WaitUntil, and then
 * reads the active flag, scale or position.
 */
#include "behaviours/effect.h"
#include "behaviours/flying_star.h"
#include "behaviours/hint_bubble.h"
#include "play/play_test.h"

namespace {

using Effects = PlayTest;

TEST_F(Effects, AnEffectEndsOnceAfterItsLatestDelayEvenUnderAHiddenParent) {
    const Ref<Object> room = Object::Create("Room"), puff = Object::Create("Puff", room);
    const auto effect = puff->Add<Effect>();
    int ends = 0;
    effect->onCollect.Add(effect, [&] { ++ends; });
    effect->DelayDestroy(Effect::DestroyType::justHide, 2);
    room->SetActive(false);

    // The parent is already hidden, yet puff must still count as active at 1.9 s and be off by 3.1
    // s. So the 2 s delay runs on under a hidden parent, and IsActive answers for the object
    // itself.
    Wait(1.9f);
    EXPECT_TRUE(puff->IsActive());
    Wait(1.2f);
    EXPECT_FALSE(puff->IsActive());
    EXPECT_EQ(ends, 1);
}

TEST_F(Effects, RemovingTheComponentCancelsTheTimerButHidingDoesNotSaveWhatIsToBeDestroyed) {
    const Ref<Object> spared = Object::Create("Spared"), doomed = Object::Create("Doomed");
    spared->Add<Effect>()->DestroyComponent();
    doomed->Add<Effect>()->DelayDestroy(Effect::DestroyType::destroy, 1);
    doomed->SetActive(false);
    Wait(1.5f);
    EXPECT_TRUE(spared->IsActive());
    EXPECT_FALSE(doomed);
}

TEST_F(Effects, AHintBubbleComesAndGoesUntilItIsDisabled) {
    const Ref<Object> owl = Object::Create("Owl"), bubble = Object::Create("Bubble", owl);
    // The owl stays off until its bubble and listener are set, so that the component does not
    // begin without them.
    owl->SetActive(false);
    const auto hint = owl->Add<HintBubble>();
    hint->hintBubble = bubble;
    int hides = 0;
    hint->onHideHint.Add(hint, [&] { ++hides; });
    owl->SetActive(true);

    const auto isUp = [&] { return bubble->LocalScale().x > 1; };
    WaitUntil(isUp, 3.5f);
    WaitUntil([&] { return hides == 1; }, 8.5f);
    WaitUntil(isUp, 3.5f);
    hint->SetEnabled(false);
    // Twelve seconds equal both limits above together, 8.5 + 3.5, enough for a bubble that kept
    // going to report a second hide.
    Wait(12);
    EXPECT_EQ(bubble->LocalScale().x, 0);
    EXPECT_EQ(hides, 1);
}

TEST_F(Effects, AStarChasesItsTargetAndReportsOnce) {
    const auto star = Object::Create("Star")->Add<Move_Star>();
    star->target_Tf = Object::Create("Tray");
    star->target_Tf->SetX(10);
    int arrivals = 0;
    star->onMoveFinished.Add(star, [&] { ++arrivals; });
    Wait(0.25f);
    EXPECT_NEAR(star->object->XY().x, 5, 0.4);

    // The target moves when the star is about half way, so a star that had fixed its goal at (10,
    // 0) would end 4 units off.
    star->target_Tf->SetY(4);
    Wait(1);
    EXPECT_LT(Distance(star->object->XY(), {10, 4}), 0.1f);
    EXPECT_EQ(arrivals, 1);
}

}  // namespace
