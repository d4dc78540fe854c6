/*
 * Leads the player out to the store or to the privacy page, with the parental gate in front of
 * each way. The rating and update prompts put their handler on the one shared alert callback and
 * then show a two-button dialog, whose code decides what opens. The rate buttons skip the dialog
 * and go straight to OpenAppStore with the android code. Links are built from the host's settings,
 * and a missing store host or game id yields an empty link that is not opened.
 */
#include "services/prompts/store_prompts.h"

#include "core/app/dont_destory.h"
#include "core/my_const.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "platform/host.h"
#include "services/analytics/my_flurry.h"
#include "services/cross_promotion/cp_manager.h"
#include "services/native/my_alert.h"
#include "services/native/vexa_utils.h"
#include "services/parents/parent_verify.h"

REGISTER(GetHighPraise, .role = Role::Base);
REGISTER(HighPraiseBtn);
REGISTER(HaoPingBtn);
REGISTER(GetNewVersion, .role = Role::Base);
REGISTER(MyVersionChecker, .role = Role::AddedAtRunTime);
REGISTER(YinSiBtnUI);

namespace {

// The code that RemindUpdate takes as consent; any other answer leaves the game where it is.
constexpr int kUpdateCode = 1;

}  // namespace

std::string AppleStoreLink(bool review) {
    const std::string& host = Engine::Host().settings.storeHost;
    const std::string& id = MyConst::MyGameId().platformID;
    if (host.empty() || id.empty()) return {};
    return "itms-apps://" + host + "/us/app/id" + id + (review ? "?mt=8&action=write-review" : "");
}

void GetHighPraise::HighPraise() {
    LogDebug("求好评");
    const bool chinese = DontDestory::Iszh();
    // The callback list is shared with the update alert, so old handlers must go first. Code 1
    // means the ios store here and "update" there: a leftover handler would act on the wrong
    // dialog's answer.
    MyAlert::CallBack().Clear();
    MyAlert::CallBack().Add(MyAlert::Instance(), [](int code) { OpenAppStore(code); });
    MyAlert::Instance()->ShowAlertDialog(
        chinese ? std::vector<std::string>{"请给个好评吧",
                                           "有了大家的支持我们会更加努力的做出更多的精品游戏，动动小手给个好评吧，谢谢",
                                           "稍后提醒", "给好评"}
                : std::vector<std::string>{"Rate this game",
                                           "Rate this game please! We appreciate your comments as they means a lot "
                                           "to us!",
                                           "Remind Me Later", "Rate it Now"});
}

// The store leaves the game, so every way to it waits for a grown-up's answer to the parental gate.
void GetHighPraise::OpenAppStore(int paltform) {
    if (paltform == static_cast<int>(Paltform::ios)) {
        if (const std::string link = AppleStoreLink(true); !link.empty()) OpenAfterTheGate(link);
    } else if (paltform == static_cast<int>(Paltform::android)) {
        // The suffix starts with "&", so it relies on the store link already carrying a query.
        OpenAfterTheGate(VexaUtils::StoreLink(Engine::Host().settings.appId) + "&showAllReviews=true");
    }
}

void GetNewVersion::RemindUpdate() {
    const bool chinese = DontDestory::Iszh();
    // Drops the rating prompt's handler, which would otherwise hear this dialog's code as well.
    MyAlert::CallBack().Clear();
    MyAlert::CallBack().Add(MyAlert::Instance(), [](int code) {
        if (const std::string link = AppleStoreLink(false); code == kUpdateCode && !link.empty()) {
            OpenAfterTheGate(link);
        }
    });
    MyAlert::Instance()->ShowAlertDialog(
        chinese ? std::vector<std::string>{"新版本发布啦", "新功能，快去体验吧!", "稍后", "去更新"}
                : std::vector<std::string>{"New Version Available", "A new version is available.Please update now.",
                                           "Later", "Update"});
}

void MyVersionChecker::CheckVersion() {
    // Takes the whole object away, along with anything else attached to it.
    object->Destroy();
}

void YinSiBtnUI::Describe(Fields& fields) {
    FIELDS(gate);
}

void YinSiBtnUI::Check(Problems& problems) const {
    problems.Require(bool(gate), "needs a parental gate");
}

void YinSiBtnUI::Start() {
    YinSiBtn = Get<Button>();
    const std::string& host = Engine::Host().settings.privacyHost;
    // Returns before a listener is added, so a hidden button has no address to open.
    if (host.empty()) return object->SetActive(false);
    // `host` is copied into the closure, while the language is read at the tap, so a later change
    // of language picks the other page.
    YinSiBtn->onClick.Add(this, [this, host] {
        const char* page =
            DontDestory::Iszh() ? "/app_privacy_google_zh20220728.html" : "/app_privacy_en_20220728.html";
        // The web page leaves the game, so a grown-up is asked first.
        gate->Show({this, [address = "https://" + host + page](bool passed) {
                        // The address is opened only after a pass; the warning is for a browser
                        // that fails to open, not for a refused gate.
                        if (passed && !Engine::Host().device.OpenUrl(address))
                            LogWarning("Cannot open the privacy policy");
                    }});
    });
}

void HighPraiseBtn::Start() {
    // An interface button takes precedence. A bare collider is given a tap target if it has none,
    // so it can report clicks too.
    if (const Ref<Button> button = Get<Button>()) return button->onClick.Add(this, &HighPraiseBtn::HighPraiseBtnClick);
    if (Get<Collider>()) object->GetOrAdd<MyCollButton>()->OnMouseClick.Add(this, &HighPraiseBtn::HighPraiseBtnClick);
}

void HighPraiseBtn::HighPraiseBtnClick() {
    // Logged before the gate, so it counts taps and not visits to the store.
    MyFlurry::LogEvent("Lumo左下角去评价的点击次数");
    GetHighPraise::OpenHighPraise();
}

void HaoPingBtn::Start() {
    // The tap target's own steps turn a release into a click.
    MyCollButton::Start();
    OnMouseClick.Add(this, [] { GetHighPraise::OpenAppStore(static_cast<int>(GetHighPraise::Paltform::android)); });
}
