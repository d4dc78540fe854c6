/*
 * Slides the tray's panel in and out and follows the room changes. Start finds the buttons, notes
 * the panel's resting place, parks the panel and attaches the events. A button tap passes through
 * CountTap to opening or closing, and a close ends in Park, which clears isBanShiOpen and brings
 * back the open button if the room offers the tray. The handlers also keep the list of characters
 * who are out, which RecallAll works through.
 */
#include "characters/tray/tray.h"

#include "characters/character.h"
#include "characters/special_character.h"
#include "characters/tray/tray_strip.h"
#include "core/my_event.h"
#include "core/record/save_read_info.h"
#include "core/room_slots.h"
#include "core/rooms/my_global.h"
#include "core/sound/sounds/shared_tools.h"
#include "engine/physics/collider.h"
#include "engine/tween/axis_moves.h"
#include "engine/tween/local_axis_moves.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "services/adverts/interstitial_adverts.h"

REGISTER(BanShi);

namespace {

// In the canvas's pixels.
constexpr float kSlide = 223;
/// The closed tray is moved away and not switched off, because the patients in it go on falling ill.
constexpr float kParkedDrop = 2000;

constexpr float kSlideSeconds = 0.5f;
constexpr float kCloseDelay = 0.1f;
constexpr int kTapsPerAdvert = 4;
constexpr float kFirstIllnessesSeconds = 10;
/// Where a special character waits until the ambulance brings it.
constexpr Vec3 kOutOfSight{5000, 5000, 0};

}  // namespace

void BanShi::Describe(Fields& fields) {
    FIELDS(CharaParentTrans, characterSpacingInBanshi, isSizeDeltaDis);
}

void BanShi::Check(Problems& problems) const {
    problems.RequireChildren({"CollectPoint", "DianTi_BtnBg"});
    problems.RequireDescendants({"Open_Btn", "Close_Btn", "Ban", "RenWu", "ScrollRange"});
}

Ref<FitScroll> BanShi::FitScroll() const {
    // The leading :: is needed because inside the class the method's own name hides the type.
    return CharaParentTrans->Get<::FitScroll>();
}
Ref<ScrollRect> BanShi::BanScrollRect() const {
    return CharaParentTrans->GetInParent<ScrollRect>();
}
Ref<Collider> BanShi::BanBoxColl2D() const {
    return Panel()->Child("Ban")->Get<Collider>();
}
Ref<Object> BanShi::Panel() const {
    return close_Btn->Parent();
}

void BanShi::Start() {
    open_Btn = Find("Open_Btn")->Get<Button>();
    close_Btn = Find("Close_Btn")->Get<Button>();
    // Must be read before Park moves the panel away, since every later position is an offset from
    // it.
    start_V3 = Panel()->LocalPosition();
    Park();

    // A special character arrives here as null and is left out of the list.
    onCharacterOutBanshi.Add(this, [this](Ref<Character> character) {
        if (character) outBanshiChara.push_back(character);
    });
    onCharacterInBanshi.Add(this, [this](Ref<Character> character) { std::erase(outBanshiChara, character); });
    MyEvent::Instance()->LoadSceneDone.Add(this, &BanShi::OnRoomShown);
    MyEvent::Instance()->GetMyData.Add(this, [this] { CloseBanShi(0, 0); });
    open_Btn->onClick.Add(this, [this] { CountTap({this, &BanShi::OpenBanshi}); });
    close_Btn->onClick.Add(this, [this] {
        PlaySound(Sound::closeBanshi);
        CountTap({this, [this] { CloseBanShi(kSlideSeconds, kCloseDelay); }});
    });

    CheckSpawn();
    After(kFirstIllnessesSeconds, EndFirstIllnesses);
}

void BanShi::CountTap(CallBack<> action) {
    // Both buttons share the count: three taps act at once, and the fourth acts only after the
    // advert.
    if (++clickOpenBtnCount < kTapsPerAdvert) return action();
    const auto afterAdvert = [this, action = std::move(action)] {
        action();
        // The count goes back to zero only when the advert's callback runs; until then, further
        // taps ask for an advert too.
        clickOpenBtnCount = 0;
    };
    AdMobInterstitialAds::Instance()->ShowAds({this, afterAdvert});
}

void BanShi::OpenBanshi() {
    PlaySound(Sound::openBanshi);
    open_Btn->object->SetActive(false);
    close_Btn->SetEnabled(true);
    BanScrollRect()->SetEnabled(true);
    // The panel first jumps back from its parked spot, 2000 away, so that the slide covers only
    // the 223 of kSlide.
    Panel()->SetLocalY(start_V3.y);
    slide_.Replace(MoveLocalY(Panel(), start_V3.y + kSlide, kSlideSeconds));
    MyGlobal::Instance()->MoveY(true, kSlideSeconds);
    isBanShiOpen = true;
}

void BanShi::CloseBanShi(float duration, float delay) {
    // The flag stays true until Park runs at the end of the slide, so a call with zero times can
    // still cut short a close that is under way.
    if (!isBanShiOpen) return;
    close_Btn->SetEnabled(false);
    MyGlobal::Instance()->MoveY(false, duration);
    slide_.Replace(MoveLocalY(Panel(), start_V3.y, duration))
        .Ease(OutQuad)
        .Delay(delay)
        .OnComplete(this, &BanShi::Park);
}

void BanShi::Park() {
    close_Btn->SetEnabled(true);
    open_Btn->object->SetActive(offered_);
    Panel()->SetLocalY(start_V3.y - kParkedDrop);
    isBanShiOpen = false;
}

void BanShi::ShowHideBanshi(bool isShow) {
    // Stored before closing, because Park reads it to decide whether the open button comes back.
    offered_ = isShow;
    if (isBanShiOpen) return CloseBanShi(0, 0);
    open_Btn->object->SetActive(isShow);
}

void BanShi::RecallAll() {
    int recalled = 0;
    // Walks a copy, because the handler from Start erases a character from outBanshiChara when it
    // returns to the tray, which would upset a loop over the list itself.
    for (const Ref<Character>& character : std::vector(outBanshiChara)) {
        LogDebug("----几个人到了SelectRoom才放回板式里->{}", recalled++);
        character->PutInBanShi();
    }
}

void BanShi::OnRoomShown(SceneNameType room) {
    ShowHideBanshi(!Contains(MyGlobal::Instance()->hideBanshiScenes, room));
    if (room == SceneNameType::SelectRoom) return;
    for (const auto& [name, hasArrived] : Record().SpecialCharaLock) {
        const Ref<Object> special = CharaParentTrans->Child(EnumName(name));
        // Only special characters that are still in the tray and have not arrived are moved; one
        // taken out earlier is no longer found among the children.
        if (special && !hasArrived) special->Get<Character_Spine>()->PutInScene(kOutOfSight, {}, false);
    }
}
