/*
 * Keeps one time of day for the whole game in DontDestory's isDay and shows it in each room.
 * ChangeWeather reads the flag when its room has loaded, and flips it in ChangeDay while pictures,
 * objects and the sun change over. Sun_Btn lets a tap through to ChangeDay only where no wall is
 * in the way. SunTfMove works apart from these: it measures the room once, then places the sun
 * from the camera's position in every LateUpdate.
 */
#include "behaviours/day_and_night.h"

#include "core/app/dont_destory.h"
#include "core/camera/scene_property.h"
#include "core/my_event.h"
#include "core/rooms/darkness.h"
#include "core/rooms/my_global.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/shared.h"
#include "engine/content/require_fields.h"
#include "engine/physics/physics.h"
#include "engine/tween/colours.h"
#include "engine/tween/local_axis_moves.h"

REGISTER(ChangeWeather);
REGISTER(XChangeWeather);
REGISTER(Sun_Btn);
REGISTER(SunTfMove);

namespace {

constexpr float kTwilightSeconds = 1;
constexpr float kSetSeconds = 1.2f;
constexpr float kRiseSeconds = 1;

}  // namespace

void ChangeWeather::Describe(Fields& fields) {
    FIELDS(day, night, day_Objs, night_Objs, haveSunMoon, sun_Tf, sun_Spr, moon_Spr, setPoint, risePoint);
}

void ChangeWeather::Check(Problems& problems) const {
    REQUIRE_FIELDS(day);
    // The loops run over `day` and look up `night` with at(), which throws if that list is
    // shorter. Surplus night pictures are left alone.
    problems.Require(night.size() >= day.size(), "needs a `night` picture for each `day` picture");
    if (haveSunMoon) REQUIRE_FIELDS(sun_Tf, sun_Spr, moon_Spr);
}

void ChangeWeather::Awake() {
    if (haveSunMoon) {
        // Kept before anything moves the button, because each rise in SunDown ends here.
        sunStartPos = sun_Tf->LocalPosition();
        sun_Tf->Get<Sun_Btn>()->onClickSun.Add(this, &ChangeWeather::ChangeDay);
    } else if (const auto button = Get<MyCollButton>()) {
        button->OnMouseClick.Add(this, &ChangeWeather::ChangeDay);
    }
    // Copied into the listener, so a later change of nextSceneName cannot make it answer for
    // another room.
    const SceneNameType ownRoom = DontDestory::Instance()->nextSceneName;
    MyEvent::Instance()->LoadSceneDone.Add(this, [this, ownRoom](SceneNameType room) {
        if (room == ownRoom) InitDay();
    });
}

void ChangeWeather::InitDay() {
    const bool isDay = DontDestory::Instance()->isDay;
    if (haveSunMoon) ChangeSunMoon(isDay);
    ShowDayPictures(isDay);
    ChangeDayNightObj(isDay);
}

void ChangeWeather::ChangeDay() {
    // Taps are dropped until the fade's callback sets isFinished again.
    if (!isFinished) return;
    isFinished = false;
    PlaySound(Sound::changeWeather);

    // Worked out once from the old flag. The flag itself is written only after the hooks below, so
    // an override of SunDown or ChangeDayNightObj still reads the old time from DontDestory.
    const bool toDay = !DontDestory::Instance()->isDay;
    if (haveSunMoon) SunDown(toDay);
    FadeDayPictures(toDay, [this] { isFinished = true; });
    ChangeDayNightObj(toDay);
    DontDestory::Instance()->isDay = toDay;
    // The argument is reversed: true means that night falls.
    MyGlobalLight::Instance()->ChangeSunLight(!toDay);
}

void ChangeWeather::ShowDayPictures(bool isDay) {
    for (int i = 0; i < Count(day); ++i) {
        day[i]->color.a = isDay ? 1 : 0;
        night.at(i)->color.a = isDay ? 0 : 1;
    }
}

void ChangeWeather::FadeDayPictures(bool toDay, const std::function<void()>& faded) {
    for (int i = 0; i < Count(day); ++i) {
        Fade(day[i], toDay ? 1 : 0, kTwilightSeconds);
        const Tween dusk = Fade(night.at(i), toDay ? 0 : 1, kTwilightSeconds);
        // Hung on each pair, so with three pairs `faded` runs three times. It must bear being
        // repeated.
        if (faded) dusk.OnComplete(this, faded);
    }
}

void ChangeWeather::ChangeDayNightObj(bool isDay) {
    for (const Ref<Object>& thing : day_Objs) thing->SetActive(isDay);
    for (const Ref<Object>& thing : night_Objs) thing->SetActive(!isDay);
}

void ChangeWeather::ChangeSunMoon(bool isSun) {
    sun_Spr->SetActive(isSun);
    moon_Spr->SetActive(!isSun);
}

void ChangeWeather::SunDown(bool isSun) {
    const Ref<Collider> touchArea = sun_Tf->Get<Collider>();
    // Steady sideways and ever faster downwards, the two moves bend the path into an arc. Both
    // take 1.2 seconds, so the end of the second one stands for both.
    MoveLocalX(sun_Tf, setPoint.x, kSetSeconds).Ease(Linear);
    MoveLocalY(sun_Tf, setPoint.y, kSetSeconds).Ease(InQuad).OnComplete(this, [this, touchArea, isSun] {
        // The looks are swapped between setting and rising, so what went down as the sun comes up
        // as the moon. The collider stays off for the second that the rise takes.
        sun_Tf->SetLocalXY(risePoint);
        touchArea->SetEnabled(false);
        ChangeSunMoon(isSun);
        MoveLocalX(sun_Tf, sunStartPos.x, kRiseSeconds).Ease(Linear);
        MoveLocalY(sun_Tf, sunStartPos.y, kRiseSeconds).OnComplete(this, [touchArea] { touchArea->SetEnabled(true); });
    });
}

void Sun_Btn::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(wallcoll2D, DuoGeWallColl, wallcoll2Ds);
}

void Sun_Btn::Start() {
    MyCollButton::Start();
    OnMouseClick.Add(this, &Sun_Btn::MouseClick);
}

void Sun_Btn::MouseClick() {
    const auto isWall = [this](Ref<Collider> hit) {
        return DuoGeWallColl ? Contains(wallcoll2Ds, hit) : hit == wallcoll2D;
    };
    // Any wall at the tapped point swallows the tap, whether it lies in front of the sun or behind
    // it.
    if (std::ranges::none_of(Physics::AtPoint(clickPos_W.xy()), isWall)) onClickSun();
}

void SunTfMove::Describe(Fields& fields) {
    FIELDS(sunEndPosX, sunPathPoints, LeftMinX, RightMaxX);
}

void SunTfMove::Start() {
    const SceneNameType nameType = MyGlobal::Instance()->ActiveScene_Enum;
    MyEvent::Instance()->CloseLoading.Add(this, [this, nameType](SceneNameType room) {
        // Measured only once, when the loading screen of its own room closes. Until then
        // LateUpdate leaves the sun where it is.
        if (room == nameType && !isInit) Measure();
    });
}

void SunTfMove::Measure() {
    sunStartX = object->XY().x;
    camStartX = MainCameraObject()->XY().x;
    // How far the camera can go before its right edge meets the room's. With the edge at 30, half
    // a screen of 10 and the camera starting at 0, that is 20. A sun going from 5 to 15 then moves
    // 0.5 for each unit of the camera.
    const float cameraTravel =
        MyGlobal::Instance()->rightDownRange->XY().x - DontDestory::HalfScreenWidth_World() - camStartX;
    constexpr float kNoTravel = 0.01f;
    // In a room hardly wider than the screen the division would give a huge speed or none at all,
    // so the sun stays at its starting x.
    moveSpeed = cameraTravel > kNoTravel ? (sunEndPosX - sunStartX) / cameraTravel : 0;
    isInit = true;
}

void SunTfMove::LateUpdate() {
    if (!isInit) return;
    // Reckoned from the starting points every time, not added up, so no error builds up as the
    // room scrolls to and fro.
    float x = sunStartX + (MainCameraObject()->XY().x - camStartX) * moveSpeed;
    if (LeftMinX != kNoLimit) x = std::max(x, LeftMinX);
    if (RightMaxX != kNoLimit) x = std::min(x, RightMaxX);
    object->SetXY({x, GetYPosInLine()});
}

float SunTfMove::GetYPosInLine() const {
    if (sunPathPoints.empty()) return object->XY().y;
    const float x = object->XY().x;
    Vec2 from = sunPathPoints[0]->XY();
    for (const Ref<Object>& point : sunPathPoints) {
        const Vec2 to = point->XY();
        // With points at (0, 2) and (10, 4), an x of 5 passes the first point and gives 3 on the
        // second. On the first round `from` and `to` are the same point, so anything left of the
        // line gets that point's height.
        if (x <= to.x) return Lerp(from.y, to.y, InverseLerp(from.x, to.x, x));
        from = to;
    }
    return from.y;
}
