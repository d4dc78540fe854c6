/*
 * Changes the look of a prop on a tap: another child, another picture or sprite, or the second of
 * two looks. The props that cycle keep an index that wraps round by remainder; in some it names
 * the look on display and in others the one due next, which decides whether it advances before or
 * after the change. Props with two looks share TwoLooks::Start, which flips their flag and passes
 * it to Show. Two of the props clear `canClick` for a while after a tap.
 */
#include "behaviours/tap_looks.h"

#include "core/game_object_pool.h"
#include "engine/content/require_fields.h"
#include "engine/physics/collider.h"
#include "engine/tween/colours.h"

REGISTER(ChangeVideo);
REGISTER(ClickChange);
REGISTER(ClickChangeSpine);
REGISTER(ClickChangeBook);
REGISTER(ClickChangeSprite);
REGISTER(ClickSwitchObj);
REGISTER(SwitchScreen);
REGISTER(ClickGiftbox);

namespace {

constexpr float kPictureFadeSeconds = 0.7f;
constexpr float kSwitchRestSeconds = 1;

}  // namespace

void ChangeVideo::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(index);
}

void ChangeVideo::Check(Problems& problems) const {
    // Without children the remainder in ShowNext would divide by zero.
    problems.Require(ChildCount() > 0, "needs children to show");
}

void ChangeVideo::Start() {
    MyCollButton::Start();
    OnMouseClick.Add(this, &ChangeVideo::ShowNext);
}

void ChangeVideo::ShowNext() {
    // `index` is the child on display, so it is hidden before the index moves on. With three
    // children and `index` 2, child 2 goes and (2 + 1) % 3 brings child 0. A single child is
    // hidden and shown again, and so stays visible.
    Child(index)->SetActive(false);
    index = (index + 1) % ChildCount();
    Child(index)->SetActive(true);
}

void ClickChange::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(childTrans, childIndex);
}

void ClickChange::Check(Problems& problems) const {
    problems.Require(Count(childTrans) >= 2, "needs two `childTrans` or more");
}

void ClickChange::Start() {
    MyCollButton::Start();
    OnMouseClick.Add(this, &ClickChange::ChangeContent);
}

void ClickChange::ChangeContent() {
    canClick = false;
    // Here `childIndex` is the picture to bring in now, not the one on display. With three
    // pictures and the index at 2, picture 2 fades in and the index becomes 0.
    const Ref<SpriteRenderer> next = childTrans.at(childIndex);
    for (const Ref<SpriteRenderer>& picture : childTrans) {
        // A fade of zero seconds clears the old picture at once, so the two do not cross-fade.
        if (picture != next) Fade(picture, 0, 0);
    }
    Fade(next, 1, kPictureFadeSeconds).OnComplete(this, [this] { canClick = true; });
    childIndex = (childIndex + 1) % Count(childTrans);
}

void ClickChangeSpine::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(childTrans, childIndex);
}

void ClickChangeSpine::Check(Problems& problems) const {
    problems.Require(Count(childTrans) >= 2, "needs two `childTrans` or more");
}

void ClickChangeSpine::Start() {
    MyCollButton::Start();
    OnMouseClick.Add(this, &ClickChangeSpine::ChangeContent);
}

void ClickChangeSpine::ChangeContent() {
    // PlayerCD::ChangeColor comes here too, so the look can change without a tap.
    for (int i = 0; i < Count(childTrans); ++i) childTrans[i]->SetActive(i == childIndex);
    childIndex = (childIndex + 1) % Count(childTrans);
}

void ClickChangeBook::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(CloseSpObj, OpenSp, open);
}

void ClickChangeBook::Check(Problems& problems) const {
    REQUIRE_FIELDS(CloseSpObj, OpenSp);
}

void TwoLooks::Start() {
    MyCollButton::Start();
    // Second() gives access to the subclass's own flag, so this assignment both stores the new
    // state and passes it on. Show is not called at start, so the authored flag has to agree with
    // the look that the prop begins with.
    OnMouseClick.Add(this, [this] { Show(Second() = !Second()); });
}

void ClickChangeBook::Show(bool second) {
    CloseSpObj->SetEnabled(!second);
    OpenSp->SetActive(second);
}

void ClickChangeSprite::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(sp_1, sp_2, isOne);
}

void ClickChangeSprite::Check(Problems& problems) const {
    REQUIRE_FIELDS(sp_1, sp_2);
}

void ClickChangeSprite::Show(bool second) {
    sp_1->SetEnabled(!second);
    sp_2->SetEnabled(second);
}

void ClickSwitchObj::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(Target);
}

void ClickSwitchObj::Check(Problems& problems) const {
    REQUIRE_FIELDS(Target);
}

void ClickSwitchObj::Start() {
    MyCollButton::Start();
    OnMouseClick.Add(this, &ClickSwitchObj::Switch);
}

void ClickSwitchObj::Switch() {
    canClick = false;
    Target->SetActive(!Target->IsActive());
    // The target changes at once; the pause keeps a quick second tap from switching it straight
    // back.
    After(kSwitchRestSeconds, [this] { canClick = true; });
}

void SwitchScreen::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(screenSprs, screen_SR, eye_Obj, nowIndex);
}

void SwitchScreen::Check(Problems& problems) const {
    REQUIRE_FIELDS(screenSprs, screen_SR);
}

void SwitchScreen::Start() {
    MyCollButton::Start();
    SetActive(eye_Obj, false);
    // `at` catches an authored index outside the list; after that the remainder in ChangeScreen
    // keeps it in range.
    screen_SR->sprite = screenSprs.at(nowIndex);
    OnMouseClick.Add(this, &SwitchScreen::ChangeScreen);
}

void SwitchScreen::ChangeScreen() {
    nowIndex = (nowIndex + 1) % Count(screenSprs);
    // An empty entry shows `eye_Obj` in place of a picture: with A, empty, B, a tap on A brings
    // the eye, and the next one hides it and shows B.
    SetActive(eye_Obj, !screenSprs[nowIndex]);
    screen_SR->sprite = screenSprs[nowIndex];
}

void ClickGiftbox::Check(Problems& problems) const {
    problems.RequireDescendants({"Opened", "Closed"});
}

void ClickGiftbox::Start() {
    MyCollButton::Start();
    opened_Obj = Find("Opened");
    closed_Obj = Find("Closed");
    OnMouseClick.Add(this, &ClickGiftbox::GetGift);
}

void ClickGiftbox::GetGift() {
    isOpened = true;
    closed_Obj->SetActive(false);
    Spawn(Template::Load("Effect/Smoke"), closed_Obj->Position(), object);
    opened_Obj->SetActive(true);
    // Opening is final: with the collider and the component both off, nothing here makes the box
    // ready for another tap.
    Get<Collider>()->SetEnabled(false);
    SetEnabled(false);
}
