/*
 * Darkens the shown room with one huge black-out sprite whose alpha is the darkness, and carries
 * each room's own darkness across room switches through the `GetMyData` and `LoadSceneDone`
 * events.
 */
#include "core/rooms/darkness.h"

#include "core/app/dont_destory.h"
#include "core/my_event.h"
#include "core/rooms/my_global.h"
#include "engine/tween/colours.h"

REGISTER(MyGlobalLight);
REGISTER(SceneWeather, .role = Role::AuthoringAid);

namespace {
constexpr float kFadeSeconds = 0.2f;
constexpr float kVeilSize = 10000;
constexpr int kVeilOrder = 20;
}  // namespace

void MyGlobalLight::Describe(Fields& fields) {
    FIELDS(darkSpr, maxDark);
}

void MyGlobalLight::Awake() {
    object->SetLocalScale({kVeilSize, kVeilSize, 1});
    darkSR = object->GetOrAdd<SpriteRenderer>();
    darkSR->sprite = darkSpr;
    darkSR->color = Color::Clear();
    darkSR->order = kVeilOrder;
    ShowHideDarkImg(false);
    MyEvent::Instance()->GetMyData.Add(this, &MyGlobalLight::Store);
    MyEvent::Instance()->LoadSceneDone.Add(this, &MyGlobalLight::Restore);
}

void MyGlobalLight::ChangeLight(bool addDark, float multiple) {
    // Counts from the target `endFade`, not from the visible alpha, so quick presses add up during
    // a fade. From 0.5, six steps darker give 0.8, which is cut to 0.75.
    FadeTo(Clamp(endFade + (addDark ? stepA : -stepA) * multiple, 0, maxDark));
}

void MyGlobalLight::InitLight(bool toNight) {
    FadeTo(endFade + (toNight ? kNightShare : 0));
}

void MyGlobalLight::FadeTo(float darkness) {
    endFade = darkness;
    fadeTwen.Replace(Fade(darkSR, darkness, kFadeSeconds));
}

void MyGlobalLight::Store() {
    // At night an alpha of 0.5 is stored as 0.2, as `Restore` adds the 0.3 again.
    if (!DontDestory::Instance()->isDay) darkSR->color.a -= kNightShare;
    eachSceneLight[MyGlobal::Instance()->ActiveScene_Enum] = darkSR->color.a;
}

void MyGlobalLight::Restore(SceneNameType room) {
    ShowHideDarkImg(!Contains(MyGlobal::Instance()->unUseDayLightScenes, room));
    // A room not stored yet starts at 0. `endFade` must be set before `InitLight`, which adds to
    // it.
    endFade = darkSR->color.a = eachSceneLight[room];
    InitLight(!DontDestory::Instance()->isDay);
}

void SceneWeather::Describe(Fields& fields) {
    FIELDS(sky_Obj);
}
