/*
 * Runs a set of separate classroom props, most of them tapped from one state to the next. Their
 * tap handlers change an index or a flag, start tweens, and often shut canClick until the last
 * tween or timer opens it again. Only the window and its light work as a pair: the window starts
 * the light's fades and counts their callbacks together with its own. Moves that a later tap may
 * cut short sit in slots or handles, so that the old one can be ended before a new one pulls at
 * the same value.
 */
#include "quest/school/school_props.h"

#include <algorithm>

#include "core/game_object_pool.h"
#include "core/rooms/my_global.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/particles/particles.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "engine/tween/axis_moves.h"
#include "engine/tween/colours.h"
#include "engine/tween/rotations.h"
#include "engine/tween/scales.h"
#include "engine/tween/shaped_scales.h"
#include "interaction/goods.h"

REGISTER(Sc_AnimBook);
REGISTER(Sc_Book);
REGISTER(Sc_WinLight);
REGISTER(Sc_ColorWindow);
REGISTER(Sc_MagicBall);
REGISTER(Sc_Phoenix);
REGISTER(Sc_RotateTween);
REGISTER(Sc_TouYing);

namespace {

constexpr float kPageFadeSeconds = 0.2f;
constexpr float kRise = 2, kRiseSeconds = 2, kFloat = 1, kFloatSeconds = 1.5f;
constexpr float kPaneFadeSeconds = 1;
constexpr float kBreath = 0.5f, kBreathSeconds1 = 2, kBreathSeconds2 = 1.8f, kBreathDelay2 = 0.2f;
constexpr Vec3 kBeamStart1{0.67f, 0.31f, 1}, kBeamStart2{0.88f, 0.28f, 1};
constexpr float kBeamGrowSeconds = 1, kBeamFadeIn1 = 0.5f, kBeamFadeIn2 = 0.8f, kSpotDelay = 0.5f, kSpotFadeIn = 0.5f;
constexpr float kLightChangeSeconds = 1.2f, kLightFadeOut = 1;
constexpr float kVisionSeconds = 1;
constexpr float kBurnSeconds = 1, kRebornSeconds = 0.2f;
constexpr float kBeamPartSeconds = 0.3f, kBeamStagger = 0.1f, kFieldOffSeconds = 0.2f, kFieldOnSeconds = 0.3f;
constexpr float kSlideSeconds = 0.3f;

}  // namespace

void Sc_AnimBook::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(anims, nowPlayIndex, isPlayInOrder, soundType, delayAudio);
}

void Sc_AnimBook::Check(Problems& problems) const {
    problems.Require(!anims.empty(), "needs at least one page");
    // TurnPage draws until the page differs from the present one, which with a single page would
    // never happen.
    problems.Require(isPlayInOrder || anims.size() >= 2, "needs two pages to turn them at random");
}

void Sc_AnimBook::Start() {
    MyCollButton::Start();
    UAC = GetInChildren<Rig>();
    OnMouseClick.Add(this, &Sc_AnimBook::TurnPage);
}

void Sc_AnimBook::TurnPage() {
    const int count = int(anims.size());
    if (isPlayInOrder) {
        // Wraps round: with three pages, page 2 is followed by page 0.
        nowPlayIndex = (nowPlayIndex + 1) % count;
    } else {
        const int last = nowPlayIndex;
        while (nowPlayIndex == last) nowPlayIndex = Random::Int(0, count);
    }
    Show(anims[size_t(nowPlayIndex)]);
}

void Sc_AnimBook::Show(const AnimInfo& entry) {
    // Only one hum at a time: a page that moves replaces the last one's, and a still page ends it.
    hum_.Stop();
    if (entry.stopProgress == -1) {
        UAC->Play(entry.animName).FadeIn(kPageFadeSeconds);
        sourceItem.Stop();
        // The hum starts only after the delay, and its handle is kept so that turning the page
        // sooner cancels a hum that has not begun.
        hum_ = After(delayAudio, [this] { sourceItem = LoopSound(soundType); });
    } else {
        // Speed 0 holds the clip at the given share, so 0.5 shows its middle.
        UAC->Play(entry.animName).Speed(0).From(entry.stopProgress);
        if (sourceItem.IsPlaying(soundType)) sourceItem.Stop();
    }
}

void Sc_AnimBook::AnimInfo::Describe(Fields& fields) {
    FIELDS(animName, stopProgress);
}

void Sc_Book::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(openedBook, isOpened);
}

void Sc_Book::Check(Problems& problems) const {
    REQUIRE_FIELDS(openedBook);
    problems.Require(bool(Get<Goods>()), "needs an item beside it, which is what drops when it shuts");
}

void Sc_Book::Start() {
    MyCollButton::Start();
    bookSR = GetInChildren<SpriteRenderer>();
    thisColl2D = Get<Collider>();
    thisGoods = Get<Goods>();
    // Kept before the first opening, because Open overwrites the collider with the opened book's.
    startBounds = {thisColl2D->offset, thisColl2D->size};
    OnMouseClick.Add(this, &Sc_Book::Toggle);
}

void Sc_Book::Toggle() {
    isOpened = !isOpened;
    if (isOpened) {
        Open();
    } else {
        Close();
    }
}

void Sc_Book::Open() {
    // Its sounds, "scOpenLightBook" with 1 to 3, are no sounds of the game, so it opens in silence.
    childOpenBook = GameObjectPool::Instance()->CreateObject(openedBook, object->Position(), object);
    // Only the picture is hidden; the object stays active, since it carries the opened book and
    // takes the next tap.
    bookSR->SetEnabled(false);
    if (const Ref<Collider> opened = childOpenBook->Get<Collider>()) {
        thisColl2D->offset = opened->offset;
        thisColl2D->size = opened->size;
    }
    // The ceiling stands above the floor on show: on an upper floor of the building, a room's y is far below.
    const float floorY = MyGlobal::Instance()->leftRange->Parent()->Position().y;
    // Over a floor at 0, a book at 1 rises to 3, while one at 4.5 would reach 6.5 and is held at
    // 5.5.
    const float top = std::min(object->Position().y + kRise, floorY + kCeiling);
    // A move the item still has under way, such as a fall, would pull against the rise.
    thisGoods->KillMoves();
    rise_.Replace(MoveY(this, top, kRiseSeconds).Ease(InOutSine).OnComplete(this, [this, top] {
        // Once up, it sways between the top and one unit below. The sway takes the same slot as
        // the rise, so Close ends whichever is running with one Kill.
        rise_.Replace(MoveY(this, top - kFloat, kFloatSeconds).Ease(InOutSine).Loops(kForever, LoopType::Yoyo));
    }));
}

void Sc_Book::Close() {
    SetActive(childOpenBook, false);
    childOpenBook = {};
    bookSR->SetEnabled(true);
    thisColl2D->offset = startBounds.offset;
    thisColl2D->size = startBounds.size;
    // The rise or sway, which would otherwise go on forever, has to end before the item takes over
    // the book's movement.
    rise_.Kill();
    thisGoods->HitVessel();
}

void Sc_WinLight::Describe(Fields& fields) {
    FIELDS(light1SR, light2SR, projectionSR, part, isShowed);
}

void Sc_WinLight::Check(Problems& problems) const {
    REQUIRE_FIELDS(light1SR, light2SR, projectionSR, part);
}

void Sc_WinLight::Start() {
    // The spot's own strength, read before any fade changes it; PlayAnim brings the spot back to
    // this value and not to full.
    projectionStartFade = projectionSR->color.a;
    Breathe(kBreathDelay2);
    isShowed = true;
}

void Sc_WinLight::Breathe(float firstDelay) {
    // The late start and the different lengths, 1.8 and 2 seconds, keep the two beams from
    // breathing in step.
    fadeTween2.Replace(
        Fade(light2SR, kBreath, kBreathSeconds2).Delay(firstDelay).Ease(InOutSine).Loops(kForever, LoopType::Yoyo));
    fadeTween1.Replace(Fade(light1SR, kBreath, kBreathSeconds1).Ease(InOutSine).Loops(kForever, LoopType::Yoyo));
}

void Sc_WinLight::KillAll() {
    for (const TweenSlot* slot : {&scaleTween1, &fadeTween1, &scaleTween2, &fadeTween2, &fadetween_p}) slot->Kill();
    done_.Stop();
}

void Sc_WinLight::PlayAnim(const CallBack<>& onFin) {
    isShowed = true;
    // Ends the breathing and any fade-out, together with its timer: left running, that timer would
    // switch the object off in the middle of the new show. The callback of the fade-out cut short
    // is then not called.
    KillAll();
    SetActive(object, true);
    part->Play();
    // Beams and spot are set narrow and clear first, so that a second show starts like the first,
    // whatever the last fade left behind.
    light1SR->object->SetLocalScale(kBeamStart1);
    light2SR->object->SetLocalScale(kBeamStart2);
    for (const Ref<SpriteRenderer>& beam : {light1SR, light2SR, projectionSR}) beam->color.a = 0;
    scaleTween1.Replace(Scale(light1SR, 1, kBeamGrowSeconds));
    scaleTween2.Replace(Scale(light2SR, 1, kBeamGrowSeconds));
    // The breathing waits for full strength and then takes over the same slot, so the two fades
    // never run on one beam together.
    fadeTween1.Replace(Fade(light1SR, 1, kBeamFadeIn1).OnComplete(this, [this] {
        fadeTween1.Replace(Fade(light1SR, kBreath, kBreathSeconds1).Ease(InOutSine).Loops(kForever, LoopType::Yoyo));
    }));
    fadeTween2.Replace(Fade(light2SR, 1, kBeamFadeIn2).OnComplete(this, [this] {
        fadeTween2.Replace(Fade(light2SR, kBreath, kBreathSeconds2).Ease(InOutSine).Loops(kForever, LoopType::Yoyo));
    }));
    fadetween_p.Replace(Fade(projectionSR, projectionStartFade, kSpotFadeIn).Delay(kSpotDelay));
    // The beams have grown after 1 second and the spot is in after 0.5 of delay and 0.5 of fading,
    // so at 1.2 seconds everything has settled.
    done_ = After(kLightChangeSeconds, [onFin] { onFin(); });
}

void Sc_WinLight::StopAnim(const CallBack<>& onFin) {
    // A light that is already out has nothing to do, and says so at once, so that its window never waits on it.
    if (!isShowed) return onFin();
    isShowed = false;
    for (const TweenSlot* slot : {&fadeTween1, &fadeTween2, &fadetween_p}) slot->Kill();
    part->Stop();
    fadeTween1.Replace(Fade(light1SR, 0, kLightFadeOut));
    fadeTween2.Replace(Fade(light2SR, 0, kLightFadeOut));
    fadetween_p.Replace(Fade(projectionSR, 0, kLightFadeOut));
    // The fades take 1 second, so the object is switched off only once nothing of it can be seen.
    done_ = After(kLightChangeSeconds, [this, onFin] {
        SetActive(object, false);
        onFin();
    });
}

void Sc_ColorWindow::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(sprs, winLight, nowIndex);
}

void Sc_ColorWindow::Check(Problems& problems) const {
    REQUIRE_FIELDS(winLight);
    problems.Require(sprs.size() >= 2, "needs at least two pictures");
    problems.Require(object->ChildCount() > 0 && object->Child(0)->Get<SpriteRenderer>(),
                     "needs its pane as its first child");
}

void Sc_ColorWindow::Start() {
    MyCollButton::Start();
    const Ref<Object> pane = object->Child(0);
    SR_Front = pane->Get<SpriteRenderer>();
    // A second pane, a copy of the first, lies behind it and stays empty except during a change of
    // colour.
    SR_Back = GameObjectPool::Instance()->CreateObject(pane, pane->Position(), object)->Get<SpriteRenderer>();
    SR_Back->order = kBackOrder;
    SR_Back->sprite = {};
    OnMouseClick.Add(this, &Sc_ColorWindow::NextColour);
}

void Sc_ColorWindow::NextColour() {
    canClick = false;
    nowIndex = (nowIndex + 1) % int(sprs.size());
    const Sprite& picture = sprs[size_t(nowIndex)];
    // Counts what must end before the next tap: the pane's fade, and the light's change where
    // there is one. With four pictures, going to 3 puts the light out and going to 0 lights it, so
    // both wait for two; 1 and 2 wait for one.
    waiting_ = 1;
    if (nowIndex == int(sprs.size()) - 1) {
        // Raised before the call, because StopAnim may answer at once. Raised afterwards, the
        // count would reach 0 during the call and open the window to taps in mid-fade.
        ++waiting_;
        winLight->StopAnim({this, &Sc_ColorWindow::OneDone});
    } else if (nowIndex == 0) {
        ++waiting_;
        winLight->PlayAnim({this, &Sc_ColorWindow::OneDone});
    }
    winLight->projectionSR->sprite = picture;
    // The new picture lies behind while the old one fades away in front. Then the front takes it
    // over at full strength and the back is emptied, ready for the next change.
    SR_Back->sprite = picture;
    Fade(SR_Front, 0, kPaneFadeSeconds).Ease(Linear).OnComplete(this, [this, picture] {
        SR_Front->sprite = picture;
        SR_Front->color = Color::White();
        SR_Back->sprite = {};
        OneDone();
    });
}

void Sc_ColorWindow::OneDone() {
    if (--waiting_ == 0) canClick = true;
}

void Sc_MagicBall::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(sprs, nowIndex, hintSR, lightSR, par, isShow);
}

void Sc_MagicBall::Check(Problems& problems) const {
    REQUIRE_FIELDS(sprs, hintSR, lightSR);
}

void Sc_MagicBall::Start() {
    MyCollButton::Start();
    // Hiding the vision sets the rates to 0, so the real ones are kept here, in the order of par.
    for (const Ref<Particles>& system : par) Pars_rateOverTime.push_back(system->rate);
    OnMouseClick.Add(this, &Sc_MagicBall::Toggle);
}

void Sc_MagicBall::Toggle() {
    canClick = false;
    if (!isShow) {
        hintSR->sprite = sprs[size_t(nowIndex)];
        for (size_t i = 0; i < par.size(); ++i) par[i]->rate = Pars_rateOverTime[i];
        // Both are made clear before the vision is switched on, so that it can't flash up at its
        // old strength.
        hintSR->color.a = 0;
        lightSR->color.a = 0;
        SetActive(hintSR->object, true);
    } else {
        // The index moves on while the old vision is still fading; that doesn't show, as the
        // picture is set only at the next showing.
        nowIndex = (nowIndex + 1) % int(sprs.size());
        for (const Ref<Particles>& system : par) system->rate = 0;
    }
    isShow = !isShow;
    const float to = isShow ? 1 : 0;
    Fade(lightSR, to, kVisionSeconds);
    // Both fades last equally long, so the end of this one stands for both.
    Fade(hintSR, to, kVisionSeconds).OnComplete(this, [this] { canClick = true; });
}

void Sc_Phoenix::Describe(Fields& fields) {
    FIELDS(big_Phoenix, small_Phoenix, fireObj);
}

void Sc_Phoenix::Check(Problems& problems) const {
    REQUIRE_FIELDS(big_Phoenix, small_Phoenix, fireObj);
}

void Sc_Phoenix::Start() {
    big_Phoenix->OnMouseClick.Add(this, &Sc_Phoenix::Burn);
    small_Phoenix->OnMouseClick.Add(this, &Sc_Phoenix::GrowUp);
}

void Sc_Phoenix::Burn() {
    big_Phoenix->canClick = false;
    // The flames hang on the phoenix's parent, so they are not tied to the bird that is hidden
    // beneath them.
    GameObjectPool::Instance()->CreateObject(fireObj, fireObj->Position(), object->Parent());
    After(kBurnSeconds, [this] {
        SetActive(big_Phoenix->object, false);
        // The bird is hidden by now; this readies it for its next turn, when the chick has grown
        // up.
        big_Phoenix->canClick = true;
        SetActive(small_Phoenix->object, true);
    });
}

void Sc_Phoenix::GrowUp() {
    small_Phoenix->canClick = false;
    Spawn(MyGlobal::ChangeClothes_Effect(), small_Phoenix->object->Position(), object);
    After(kRebornSeconds, [this] {
        SetActive(small_Phoenix->object, false);
        small_Phoenix->canClick = true;
        SetActive(big_Phoenix->object, true);
    });
}

void Sc_RotateTween::Describe(Fields& fields) {
    FIELDS(angleZ, duration);
}

void Sc_RotateTween::OnEnable() {
    // A swing left over from the last showing would turn the object away from the new starting
    // angle.
    rotateTween.Kill();
    // The coin picks the side it starts on. With 5 to 10 degrees it may start at 7, swing to -9
    // and come back to 6, each angle drawn anew.
    nowAngleZ = Random::Coin() ? angleZ : -angleZ;
    object->SetLocalAngle(Random::Real(nowAngleZ.x, nowAngleZ.y));
    Run(Swing());
}

Routine Sc_RotateTween::Swing() {
    while (true) {
        rotateTween.Replace(RotateLocal(this, -Random::Real(nowAngleZ.x, nowAngleZ.y), duration).Ease(InOutSine));
        // Waits exactly as long as the swing lasts, so each turn starts where the last one ended.
        co_await Seconds(duration);
        rotateTween.Replace(RotateLocal(this, Random::Real(nowAngleZ.x, nowAngleZ.y), duration).Ease(InOutSine));
        co_await Seconds(duration);
    }
}

void Sc_TouYing::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(sprs, SR, nowIndex, lightTfs);
}

void Sc_TouYing::Check(Problems& problems) const {
    REQUIRE_FIELDS(sprs, SR, lightTfs);
}

void Sc_TouYing::Start() {
    MyCollButton::Start();
    OnMouseClick.Add(this, &Sc_TouYing::NextSlide);
}

void Sc_TouYing::NextSlide() {
    nowIndex = (nowIndex + 1) % int(sprs.size());
    const Sprite& slide = sprs[size_t(nowIndex)];
    if (!slide) return Beam(false);
    // The first part's width tells whether the beam is out. If so, the slide is put in before the
    // beam opens, so the old one doesn't show.
    if (lightTfs.front()->LocalScale().x < kOffBelow) {
        SR->sprite = slide;
        return Beam(true);
    }
    scaleTween.Kill();
    SR->object->SetLocalScale(1);
    SR->sprite = slide;
    // With the beam already on, the new slide unrolls from no height to full; the tween before it
    // is killed so that two quick taps don't fight over the scale.
    SR->object->SetLocalScale(Vec3(1, 0, 1));
    scaleTween.Replace(ScaleY(SR, 1, kSlideSeconds).Ease(OutQuart));
}

void Sc_TouYing::Beam(bool on) {
    canClick = false;
    const size_t parts = lightTfs.size();
    const float to = on ? 1 : 0;
    // With four parts, the first three start at 0, 0.1 and 0.2 seconds.
    for (size_t i = 0; i + 1 < parts; ++i) ScaleX(lightTfs[i], to, kBeamPartSeconds).Delay(float(i) * kBeamStagger);
    // The picture starts together with the last of the other parts, at 0.2 seconds for four parts.
    // The count is made signed and held at 0, so a beam of one part starts without delay.
    const float fieldDelay = float(std::max<int>(int(parts) - 2, 0)) * kBeamStagger;
    ScaleY(lightTfs.back(), to, on ? kFieldOnSeconds : kFieldOffSeconds).Delay(fieldDelay).OnComplete(this, [this] {
        canClick = true;
    });
}
