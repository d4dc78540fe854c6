/*
 * Pops up a recommendation for the app whose package the build settings name, at most once a run.
 * Awake publishes the component and decides whether the popup may appear, Start wires its two
 * buttons, and Show consumes the single showing. The flags are kept per run rather than in the
 * component.
 */
#include "services/promotion/recommendation.h"

#include "engine/runtime.h"
#include "engine/tween/scales.h"
#include "engine/ui/button.h"
#include "platform/host.h"
#include "services/analytics/my_flurry.h"
#include "services/cross_promotion/cp_manager.h"
#include "services/native/vexa_utils.h"

REGISTER(ZqRec);

namespace {

constexpr float kZoomFrom = 0.1f;
constexpr float kZoomSeconds = 0.4f;
constexpr float kPulseScale = 1.08f;
constexpr float kPulseSeconds = 0.4f;
constexpr float kCloseAfterSeconds = 1;

// Both flags start false, so Show does nothing until Awake has allowed it.
struct Recommendation {
    Ref<ZqRec> instance;
    bool canShow = false;
    bool showed = false;
};

const std::string& scheme() {
    return Engine::Host().settings.recommendedPackage;
}

}  // namespace

Ref<ZqRec> ZqRec::Instance() {
    return PerRun<Recommendation>().instance;
}

void ZqRec::Describe(Fields& fields) {
    FIELDS(content, panel, download, btn, btnClose);
}

void ZqRec::Awake() {
    object->KeepAcrossScenes();
    const bool installed = VexaUtils::IsAppInstalled(scheme());
    if (installed) LogDebug("已经安装了Zq，不弹了");
    PerRun<Recommendation>().instance = this;
    PerRun<Recommendation>().canShow = !installed && !scheme().empty();
}

void ZqRec::Start() {
    btnClose->onClick.Add(this, [this] {
        content->SetActive(false);
        MyFlurry::LogEvent("Zq推荐页关闭");
    });
    btn->onClick.Add(this, [this] {
        MyFlurry::LogEvent("Zq推荐页去下载");
        const std::string storeLink = VexaUtils::StoreLink(scheme());
        // The popup closes straight after this call, whatever the gate's answer turns out to be.
        OpenAfterTheGate(storeLink);
        content->SetActive(false);
    });
}

void ZqRec::Show() {
    Recommendation& run = PerRun<Recommendation>();
    // `canShow` is tested first, so a refused call does not use up the one showing; the exchange
    // then marks it used.
    if (!run.canShow || std::exchange(run.showed, true)) return;
    content->SetActive(true);
    panel->SetLocalScale(kZoomFrom);
    Scale(panel, 1, kZoomSeconds).Ease(OutBack);
    Scale(download, kPulseScale, kPulseSeconds).Ease(Linear).Loops(-1, LoopType::Yoyo);
    // The close button stays hidden for the first second.
    btnClose->object->SetActive(false);
    After(kCloseAfterSeconds, [this] { btnClose->object->SetActive(true); });
    // The title shows this in the very frame that starts the analytics service, which is ready in the next.
    After(NextFrame(), [] { MyFlurry::LogEvent("Zq推荐页展示"); });
}
