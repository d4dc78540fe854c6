#include "quest/school/weather_scenes.h"

#include "core/app/dont_destory.h"
#include "core/rooms/darkness.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/shared.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/particles/particles.h"
#include "engine/tween/colours.h"

REGISTER(Sc_ChangeWeather);

namespace {

constexpr float kCrossFadeSeconds = 1;
/// A backdrop fading in lies just in front of the one it replaces.
constexpr float kBackdropZ = 0.5f, kIncomingBackdropZ = 0.49f;

/// The pictures that fade with a scene: those on its children after the backdrop.
std::vector<Ref<SpriteRenderer>> FadingPictures(Ref<Object> scene) {
    std::vector<Ref<SpriteRenderer>> pictures;
    const auto children = scene->ChildList();
    for (size_t i = 1; i < children.size(); ++i) {
        if (const auto picture = children[i]->Get<SpriteRenderer>()) pictures.push_back(picture);
    }
    return pictures;
}

Ref<SpriteRenderer> Backdrop(Ref<Object> scene) {
    return scene->Child(0)->Get<SpriteRenderer>();
}

/// Shows a scene at once, whole, whatever an earlier fade left of it.
void ShowWhole(Ref<Object> scene, bool shown) {
    scene->SetActive(shown);
    if (!shown) return;
    Backdrop(scene)->color.a = 1;
    for (const Ref<SpriteRenderer>& picture : FadingPictures(scene)) picture->color.a = 1;
}

}  // namespace

void Sc_ChangeWeather::Describe(Fields& fields) {
    ChangeWeather::Describe(fields);
    FIELDS(weatherTfs, weatherType, isSwitchFin);
    OPERATION(ChangeSpecialWeather);
}

void Sc_ChangeWeather::Check(Problems& problems) const {
    ChangeWeather::Check(problems);
    problems.Require(weatherTfs.size() == kWeathers, "needs one scene for each weather");
}

void Sc_ChangeWeather::LateUpdate() {
    // The weather goes along to each floor the view stops at.
    if (object->Parent() != coveredFloor) CoverSkiesOf(object->Parent());
}

void Sc_ChangeWeather::CoverSkiesOf(Ref<Object> floor) {
    for (const auto* pictures : {&day, &night}) {
        for (const Ref<SpriteRenderer>& sky : *pictures) {
            if (!sky->object->IsUnder(object)) sky->object->SetActive(!sky->object->IsUnder(floor));
        }
    }
    coveredFloor = floor;
}

void Sc_ChangeWeather::InitDay() {
    const bool isDay = DontDestory::Instance()->isDay;
    if (haveSunMoon) ChangeSunMoon(isDay);
    // Each floor's own sky, seen on a ride before the weather comes to that floor, keeps to the time of day.
    ShowDayPictures(isDay);
    ChangeDayNightObj(isDay);
    if (IsNormalWeather()) {
        // The time of day may have turned in another room: the weather on show turns with it.
        weatherType = NormalWeather(isDay);
        ShowWhole(SceneOf(WeatherEnum::day), isDay);
        ShowWhole(SceneOf(WeatherEnum::night), !isDay);
        return;
    }
    for (const WeatherEnum special : {WeatherEnum::rain, WeatherEnum::snow, WeatherEnum::rainbow, WeatherEnum::dusk})
        ShowWhole(SceneOf(special), special == weatherType);
}

void Sc_ChangeWeather::ChangeDay() {
    if (!isFinished) return;
    isFinished = false;
    PlaySound(Sound::changeWeather);

    const bool toDay = !DontDestory::Instance()->isDay;
    DontDestory::Instance()->isDay = toDay;
    if (haveSunMoon) SunDown(toDay);
    FadeDayPictures(toDay);
    ChangeDayNightObj(toDay);
    SwitchTo(NormalWeather(toDay));
    MyGlobalLight::Instance()->ChangeSunLight(!toDay);
}

void Sc_ChangeWeather::ChangeSpecialWeather(WeatherEnum nextWeatherType) {
    if (!isFinished) return;
    isFinished = false;
    PlaySound(Sound::changeWeather);

    // The weather already on gives way to the time of day; the day itself, the sun and the room's light stay.
    SwitchTo(nextWeatherType == weatherType ? NormalWeather(DontDestory::Instance()->isDay) : nextWeatherType);
}

void Sc_ChangeWeather::SwitchTo(WeatherEnum next) {
    onSwitch(next);
    ChangeWeatherAnim(SceneOf(weatherType), SceneOf(next), [this, next] {
        weatherType = next;
        isFinished = true;
    });
}

void Sc_ChangeWeather::ChangeWeatherAnim(Ref<Object> lastTf, Ref<Object> nextTf, std::function<void()> onFin) {
    isSwitchFin = false;
    lastTf->SetActive(true);
    nextTf->SetActive(true);
    for (const Ref<SpriteRenderer>& picture : FadingPictures(lastTf)) {
        picture->color.a = 1;
        Fade(picture, 0, kCrossFadeSeconds);
    }
    for (const Ref<SpriteRenderer>& picture : FadingPictures(nextTf)) {
        picture->color.a = 0;
        Fade(picture, 1, kCrossFadeSeconds);
    }
    for (const Ref<Particles>& effect : lastTf->GetAllInChildren<Particles>(Hidden::Include)) effect->Stop();
    for (const Ref<Particles>& effect : nextTf->GetAllInChildren<Particles>()) effect->Play();

    const Ref<SpriteRenderer> backdrop = Backdrop(nextTf);
    const Ref<Object> backdropObject = backdrop->object;
    backdropObject->SetLocalPosition({backdropObject->LocalPosition().xy(), kIncomingBackdropZ});
    backdrop->color.a = 0;
    Fade(backdrop, 1, kCrossFadeSeconds).OnComplete(this, [this, lastTf, backdropObject, onFin = std::move(onFin)] {
        backdropObject->SetLocalPosition({backdropObject->LocalPosition().xy(), kBackdropZ});
        lastTf->SetActive(false);
        isSwitchFin = true;
        if (onFin) onFin();
    });
}
