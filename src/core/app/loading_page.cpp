/*
 * Drives what changes on the loading screen: a random tip, dots that fade in one by one, or a
 * promotion page in their place, and the count in the scene "Loading". LoadingDot chooses the page
 * when it is enabled and steps DotsInTurn on each update; the choice alternates through
 * loadingFlag, which is kept in MyConst and not in the component.
 */
#include "core/app/loading_page.h"

#include "core/app/dont_destory.h"
#include "core/my_const.h"
#include "engine/base/random.h"
#include "engine/content/load_request.h"
#include "engine/graphics/text.h"
#include "engine/ui/ui_image.h"
#include "services/promotion/loading_promo_page.h"
#include "services/promotion/promo_icon_manager.h"

REGISTER(LoadingZi);
REGISTER(LoadingDot);
REGISTER(uiloadingDestroy, .role = Role::AuthoringAid);
REGISTER(AsyncLoading);

namespace {
constexpr float kDotSeconds = 0.5f;
constexpr float kDestroyDelaySeconds = 0.03f;
}  // namespace

void LoadingHint::Describe(Fields& fields) {
    FIELDS(picture, words);
}

void LoadingZi::Describe(Fields& fields) {
    FIELDS(hint_zh, hint_en, caption);
}

void LoadingZi::OnEnable() {
    const LoadingHint hint = Random::Pick(DontDestory::Iszh() ? hint_zh : hint_en);
    Get<UiImage>()->sprite = hint.picture;
    caption->text = hint.words;
}

void LoadingDot::Describe(Fields& fields) {
    FIELDS(NormalLoading, IconLoading, dots);
}

void LoadingDot::OnEnable() {
    if (Scene::Name() == "Start") return;
    const bool promotions = MyConst::Get().loadingFlag && PromoIconManager::Instance().Ready();
    LogDebug("{}", promotions ? "---loading开icon" : "----loading普通loading");
    ShowPage(promotions);
    if (promotions) IconLoading->Get<LoadingPromoPage>()->Show();
}

void LoadingDot::ShowPage(bool promotions) {
    // Sets up the next loading: after promotions the flag is false, so the plain page follows and
    // sets it true again. While promotions are not ready it stays true, and the first loading that
    // finds them ready shows them.
    MyConst::Get().loadingFlag = !promotions;
    SetActive(NormalLoading, !promotions);
    SetActive(IconLoading, promotions);
    for (const Ref<Renderer>& dot : dots) dot->object->SetActive(!promotions);
}

void LoadingDot::Update() {
    turn.Step(dots);
}

void DotsInTurn::Reset(const std::vector<Ref<Renderer>>& dots) {
    dotInx = 0;
    time = 0;
    for (const Ref<Renderer>& dot : dots) dot->color.a = 0;
}

// Needs at least one dot. At 0.2 s a frame a dot's alpha goes 0.4, 0.8, 1, then the next dot
// starts from zero time.
void DotsInTurn::Step(const std::vector<Ref<Renderer>>& dots) {
    time += Time::Delta();
    dots[dotInx]->color.a = Clamp01(time / kDotSeconds);
    if (time < kDotSeconds) return;
    time = 0;
    if (++dotInx < Count(dots)) return;
    Reset(dots);
}

void uiloadingDestroy::OnDisable() {
    object->Destroy(kDestroyDelaySeconds);
}

Routine AsyncLoading::LoadMain() {
    co_await NextFrame();
    const Ref<LoadRequest> request = LoadRequest::ForScene("Main");
    request->allowSwitch = false;
    for (int percent = 0; percent < 100;) {
        // At Progress 0.5 the count waits at 50; from kFilesRead on it climbs regardless. It gains
        // at most one a frame, so allowSwitch opens after 100 frames at the earliest.
        if (request->Progress() >= LoadRequest::kFilesRead || percent < 100 * request->Progress()) ++percent;
        co_await NextFrame();
    }
    request->allowSwitch = true;
}
