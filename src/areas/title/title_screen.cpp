/*
 * Starts the services in two stages and then brings in the start button. Start sets up what does
 * not wait for the privacy answer; that answer leads to OnPrivacyComplete, which plays the logo,
 * and the logo's end leads to PlayStartAnim. The button is shrunk to nothing and takes no taps
 * until BringInButton has grown it. A tap then opens either the comic or the main scene, depending
 * on the saved record.
 */
#include "areas/title/title_screen.h"

#include "core/app/loading.h"
#include "core/camera/scene_property.h"
#include "core/camera/screen_fitting.h"
#include "core/record/save_read_info.h"
#include "core/sound/audio_manager.h"
#include "core/sound/sounds/areas.h"
#include "engine/content/load_request.h"
#include "engine/graphics/camera.h"
#include "engine/tween/rotations.h"
#include "engine/tween/scales.h"
#include "interaction/tap_target.h"
#include "services/adverts/advert_consent.h"
#include "services/adverts/banner_advert.h"
#include "services/adverts/interstitial_adverts.h"
#include "services/adverts/rewarded_adverts.h"
#include "services/analytics/my_flurry.h"
#include "services/cross_promotion/cp_config.h"
#include "services/cross_promotion/cp_manager.h"
#include "services/logo/logo_video.h"
#include "services/native/vexa_user.h"
#include "services/polls/vote_manager.h"
#include "services/promotion/icon_cache.h"
#include "services/promotion/promo_icon_manager.h"
#include "services/promotion/recommendation.h"
#include "services/prompts/store_prompts.h"

REGISTER(Start_Anim);

namespace {

constexpr float kButtonDelaySeconds = 0.8f, kButtonEntrySeconds = 0.5f, kPulseSeconds = 1.2f;
constexpr float kEntryAngle = -100;
constexpr float kLargest = 1.1f, kSmallest = 0.9f;
constexpr float kWideAspect = 16.f / 9;
constexpr Color kPressedTint(0.78f, 0.78f, 0.78f);

}  // namespace

void Start_Anim::Describe(Fields& fields) {
    FIELDS(startBtn, opAnim, upCanvas);
}

void Start_Anim::Check(Problems& problems) const {
    problems.Require(startBtn && startBtn->Child("StartImg"), "needs a startBtn with a child StartImg");
}

void Start_Anim::Awake() {
    startSR = startBtn->Child("StartImg")->Get<SpriteRenderer>();
    SceneProperty::Instance()->SetMainCam_Func = Camera::Main;
}

void Start_Anim::Start() {
    VexaUser::DoInit();
    LumoFMKUtils::Init();
    // The promotion's pages outlive the title, and their taps count wherever the child makes them.
    CPNSData::OnLogEvent().Add(CPManager::Instance(), [](const std::string& name) { MyFlurry::LogEvent(name); });
    CPManager::Instance()->DoInit();
    // Added before the privacy answer is asked for, because that answer sets off the logo whose
    // end is heard here.
    RuzuredorAnim::Instance()->onAnimFin.Add(this, &Start_Anim::PlayStartAnim);
    ATT::OnReady({this, [this](bool granted) {
                      // The advert library gets the answer first; OnPrivacyComplete then goes on
                      // to the interstitials and the banner.
                      AdMobInterstitialAds::InitMobileAds(granted);
                      OnPrivacyComplete();
                  }});
    // Read before the count goes up: the first launch sees 0 and skips this, the second sees 1 and
    // shows it.
    if (Record().PlayCount >= 1) ZqRec::Instance()->Show();
    MyDataInfo::Increase(Record().PlayCount);
    SaveRecord();
    MyVersionChecker::Instance()->CheckVersion();
    InitAnim();
}

void Start_Anim::OnPrivacyComplete() {
    // The promotion's analytics come from views that outlive the title, so they are heard for the whole run.
    PromoIconManager& promotion = PromoIconManager::Instance();
    // Attached before DoInit, so that events raised during it are heard too.
    MyFlurry::HearAll(promotion.AnalyticsListener);
    promotion.DoInit();
    MyFlurry::Instance()->InitFirebase();
    AdMobInterstitialAds::Instance()->InitInterstitialAds(1);
    LumoWorldVote::VoteManager::Instance().Init();
    RuzuredorAnim::Instance()->PlayAnim();
    AdMobBannerAds::Instance()->LoadBanner();
}

void Start_Anim::InitAnim() {
    startSR->object->SetLocalScale(0);
    startSR->object->SetLocalAngle(kEntryAngle);
    startBtn->canClick = false;
}

void Start_Anim::PlayStartAnim() {
    GetNewVersion::HintNewVersion();
    AudioManager::Instance()->PlayMusic(Sound::SelectRoom_Bg);
    SetActive(upCanvas, true);
    startBtn->OnMouseClick.Add(this, &Start_Anim::StartBtnFunc);
    startBtn->OnMouseDown_.Add(this, [this] { startSR->color = kPressedTint; });
    startBtn->OnMouseUp_.Add(this, [this] { startSR->color = Color::White(); });
    Run(BringInButton());
}

Routine Start_Anim::BringInButton() {
    co_await Seconds(kButtonDelaySeconds);
    // Not waited for: it lasts the same 0.5 s as the growth below, so both end together, before
    // taps are let in.
    RotateLocal(startSR, 0, kButtonEntrySeconds);
    co_await Scale(startSR, kLargest, kButtonEntrySeconds);
    startBtn->canClick = true;
    // Endless, so it is not waited for. It starts from 1.1 and swings to 0.9 and back, 1.2 s each
    // way.
    Scale(startSR, kSmallest, kPulseSeconds).Ease(InOutSine).Loops(kForever, Yoyo);
}

void Start_Anim::StartBtnFunc() {
    MyFlurry::LogEvent("开始按钮");
    // Keeps a second tap from starting the comic or the loading again.
    startBtn->canClick = false;
    if (Record().watchedOPAnim) {
        LoadMainScene();
    } else {
        SetActive(upCanvas, false);
        opAnim->SetActive(true);
    }
}

void Start_Anim::LoadMainScene() {
    AdMobRewardedAds::Instance()->InitRewardAds(1);
    const Ref<LoadRequest> request = LoadRequest::ForScene("Main");
    Loading::Instance()->Load_ByProgress({
        .updateProgressHandle =
            [request] { return request->Progress() < LoadRequest::kFilesRead ? request->Progress() : 1; },
        .allowClose = [] { return true; },
    });
}

void Start_Anim::FitScreen() {
    // The width in view is the height times the aspect. On a 4:3 screen the factor is 1.778 /
    // 1.333 = 1.333, which gives a third more height and the same width as at 16:9; on a wider
    // screen it stays 1. Each call multiplies the current size anew.
    Get<Camera>()->orthographicSize *= std::max(1.f, kWideAspect / ScreenAspect());
}

Vec2 Start_Anim::GetHalfScreenWH_W() {
    return Camera::Main()->View().Size() / 2;
}
