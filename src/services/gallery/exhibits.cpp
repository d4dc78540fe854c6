/*
 * Drives the advert, store and user-centre services from buttons in the gallery and writes what
 * they report into labels. Each exhibit wires its buttons in Start. AdvertExhibit counts results,
 * TestAdmob runs a launch sequence at once and logs its callbacks, and StoreExhibit reads the user
 * centre's list of calls in each Update.
 */
#include "services/gallery/exhibits.h"

#include "core/app/dont_destory.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"
#include "services/adverts/admob_extension.h"
#include "services/adverts/inside_reward_ad.h"
#include "services/adverts/splash_open_ads.h"
#include "services/native/vexa_user.h"
#include "services/prompts/store_prompts.h"
#include "services/services.h"

REGISTER(AdvertExhibit);
REGISTER(TestAdmob);
REGISTER(StoreExhibit);

using VexaAdExt::AdmobExtension;

namespace {

/// Made-up units, for trying the path; the launch's own come from the build.
constexpr const char* kSplashUnit = "splash-unit-for-trying";
constexpr const char* kOpenUnit = "open-unit-for-trying";
constexpr const char* kTestDevice = "gallery-desktop";
constexpr float kOpenAdDelaySeconds = 0.2f;

}  // namespace

void AdvertExhibit::Describe(Fields& fields) {
    FIELDS(show, result);
}

void AdvertExhibit::Start() {
    show->onClick.Add(this,
                      [this] { InsideRewardAd::Instance()->ShowAds(CallBack<bool>(this, &AdvertExhibit::Ended)); });
}

void AdvertExhibit::Ended(bool earned) {
    // The conditional picks one of the two counters itself, not a copy, so the increment lands in
    // the member.
    ++(earned ? earned_ : givenUp_);
    result->text = DontDestory::Iszh() ? fmt::format("获得奖励 {} 次，放弃 {} 次", earned_, givenUp_)
                                       : fmt::format("Rewards earned: {}    Given up: {}", earned_, givenUp_);
}

void TestAdmob::Describe(Fields& fields) {
    FIELDS(label, splash);
}

void TestAdmob::Start() {
    // The service comes first, because on a desktop loads are held unanswered until it has
    // started.
    Services::Adverts().Start();
    AdmobExtension& ads = AdmobExtension::Instance();
    // The listeners are added before Init and the first requests, so that no early report is
    // missing from the label.
    ads.SplashCompleteCallback.Add(this, [this] { Append("Splash Complete"); });
    ads.SplashFailedCallback.Add(this, [this](const std::string& reason) { Append("Splash failed " + reason); });
    ads.OpenAdCompleteCallback.Add(this, [this] { Append("open ad complete"); });
    ads.OpenAdLoadedCallback.Add(this, [this] { Append("open ad loaded"); });
    ads.OpenAdFailedCallback.Add(this, [this](const std::string& reason) { Append("open ad failed " + reason); });
    ads.OpenAdShowedCallback.Add(this, [this] { Append("open ad showed"); });
    ads.Init();
    ads.AddTestDevice(kTestDevice);

    Append(std::string("init splash ") + kSplashUnit);
    ads.InitSplash(kSplashUnit);
    Append("call show splash timeout 6f");
    ads.ShowSplash(6);
    Append(std::string("call cache ") + kOpenUnit);
    ads.CacheOpenAd(kOpenUnit, 1);

    splash->onClick.Add(this, [this] {
        // This takes the launch's path through AdMobSplashOpenAds, unlike the direct calls above;
        // its callback stands where the title would be opened.
        AdMobSplashOpenAds::Instance()->InitAndSplashAds({this, [this] { Append("the title comes next"); }});
    });
}

void TestAdmob::Update() {
    LogDebug("print in update {}", Time::Frame());
}

void TestAdmob::OnFocus(bool focused) {
    // Losing the focus is ignored, and so is gaining it unless the extension says that the game
    // came from the background.
    if (!focused || !AdmobExtension::Instance().IsFromBackground()) return;
    LogDebug("try to show d");
    After(kOpenAdDelaySeconds, [] { AdmobExtension::Instance().ShowOpenAd(); });
}

void TestAdmob::Append(const std::string& line) {
    // Each line brings its own line break in front, so whatever text the label started with stays
    // on top.
    label->text += "\n" + line;
}

void StoreExhibit::Describe(Fields& fields) {
    FIELDS(rating, update, privacy, protocol, parentCheck, firstSetting, asked, inRoom);
}

void StoreExhibit::Start() {
    VexaUser::DoInit();
    rating->onClick.Add(this, [] { GetHighPraise::HighPraise(); });
    update->onClick.Add(this, [] { GetNewVersion::RemindUpdate(); });
    privacy->onClick.Add(this, [] { VexaUser::ShowPrivacy(); });
    protocol->onClick.Add(this, [] { VexaUser::ShowProtocol(); });
    // The check is only shown here: passing it runs an empty callback and opens nothing.
    parentCheck->onClick.Add(this, [] { VexaUser::ShowParentVerify([] {}); });
    firstSetting->onClick.Add(this, [] { VexaUser::ShowFirstParentSetting(); });
}

void StoreExhibit::Update() {
    const VexaUserClient* client = VexaUser::Client();
    // Until there is a client, the label keeps the text it has.
    if (!client) return;
    std::string lines = DontDestory::Iszh() ? "用户中心收到：" : "The user centre was asked:";
    // The whole text is built anew in every frame, so the calls are not added twice.
    for (const std::string& call : client->asked) lines += " " + call;
    asked->text = lines;
}
