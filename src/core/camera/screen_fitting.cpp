/*
 * Adapts cameras and objects to the screen's shape. Most of the components measure once, in Awake
 * or Start, and do not react to later changes; NotchScreen_Cam goes on listening for rotation and
 * banner height.
 */
#include "core/camera/screen_fitting.h"

#include "core/my_event.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "services/adverts/banner_advert.h"

REGISTER(NotchScreen_Cam);
REGISTER(CamMatchWidth);
REGISTER(CameraUtil, .role = Role::AuthoringAid);
REGISTER(PhonePadItems);
REGISTER(FitScreenWidth);

namespace {
constexpr float kNarrowestPhone = 1.5f;
}

float ScreenAspect() {
    return Screen::Width() / Screen::Height();
}

Rect NotchScreen::LandScapeLeftRect() {
    const float left = Screen::SafeArea().min.x / Screen::Width();
    return {{left, 0}, {left + 1, 1}};
}

Rect NotchScreen::LandScapeRightRect() {
    return {{0, 0}, {Screen::SafeArea().max.x / Screen::Width(), 1}};
}

void NotchScreen_Cam::Check(Problems& problems) const {
    problems.RequireComponent<Camera>();
}

void NotchScreen_Cam::Start() {
    SetCamRect(NotchScreen::Instance()->nowCamRect);
    NotchScreen::Instance()->onScreenRotate.Add(this, &NotchScreen_Cam::SetCamRect);
    MyEvent::Instance()->BannerHeightInPixel.Add(this, &NotchScreen_Cam::SetSizeH);
    // A height announced before the subscription above is missed, so a banner already on show is
    // asked for it. This comes after SetCamRect, which replaces the whole viewport, strip
    // included.
    const Ref<AdMobBannerAds> banner = AdMobBannerAds::Existing();
    if (banner && banner->isShow) SetSizeH(banner->HeightInPixels());
}

void NotchScreen_Cam::SetCamRect(Rect rect) {
    Get<Camera>()->viewport = rect;
}

void NotchScreen_Cam::SetSizeH(float pixels) {
    Rect& viewport = Get<Camera>()->viewport;
    // A banner of 108 pixels on a 1080 pixel screen leaves a height of 0.9; 0 pixels gives the
    // full height back.
    viewport.max.y = viewport.min.y + 1 - pixels / Screen::Height();
}

void CamMatchWidth::Describe(Fields& fields) {
    FIELDS(width, height, isExpand);
}

void CamMatchWidth::Awake() {
    // At 4:3 the factor is 1.778 / 1.333 = 1.33; on wider screens max holds it at 1, so this never
    // zooms in.
    if (isExpand) Get<Camera>()->orthographicSize *= std::max(1.f, width / height / ScreenAspect());
}

void CameraUtil::Describe(Fields& fields) {
    FIELDS(width, height);
}

void CameraUtil::Awake() {
    float& size = Get<Camera>()->orthographicSize;
    // At 16:9 a size of 5 becomes 2.5, and at 4:3 it becomes 3.33.
    const float before = std::exchange(size, size * width / height / ScreenAspect() / 2);
    LogDebug("camera size {} -> {}", before, size);
}

void FitScreenWidth::Describe(Fields& fields) {
    FIELDS(width, pivot);
}

void FitScreenWidth::Start() {
    const float scale = std::min(1.f, Camera::Main()->View().Width() / width);
    // Replaces the object's own local position so that the pivot stays still: a view of 14.4
    // against 19.2 gives scale 0.75, and pivot x 4 puts the object at 1, where 1 + 0.75 * 4 is 4
    // again.
    object->SetLocalXY(pivot * (1 - scale));
    object->SetLocalScale({scale, scale, 1});
}

void PhonePadItems::Describe(Fields& fields) {
    FIELDS(phoneObjs, padObjs);
}

void PhonePadItems::Start() {
    // 16:9 (1.78) counts as a phone and 4:3 (1.33) does not; exactly 1.5 still does.
    const bool isPhone = ScreenAspect() >= kNarrowestPhone;
    for (const Ref<Object>& variant : phoneObjs) SetActive(variant, isPhone);
    for (const Ref<Object>& variant : padObjs) SetActive(variant, !isPhone);
}
