#pragma once

#include <vector>

#include "behaviours/day_and_night.h"
#include "engine/base/named_enum.h"

/// The building's day-and-night switch, which also knows four special weathers. Each weather is a whole scene of its
/// own that goes with the view from floor to floor, and a switch cross-fades from one scene to the next; the floors'
/// own skies behind the scenes still turn with the day.
class Sc_ChangeWeather : public ChangeWeather {
public:
    NESTED_ENUM(WeatherEnum, rain, snow, rainbow, dusk, day, night);
    static constexpr size_t kWeathers = 6;

    /// One scene for each weather, in the order of `WeatherEnum`. A scene's first child is its backdrop; the sprites
    /// of its other children fade with it, and the particles in it start and stop with it.
    std::vector<Ref<Object>> weatherTfs;
    WeatherEnum weatherType = WeatherEnum::day;
    /// False while a cross-fade runs.
    bool isSwitchFin = true;
    /// Raised as a switch begins, with the weather it brings.
    Event<WeatherEnum> onSwitch;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void LateUpdate() override;

    static bool IsNormal(WeatherEnum weather) { return weather == WeatherEnum::day || weather == WeatherEnum::night; }
    bool IsNormalWeather() const { return IsNormal(weatherType); }
    void InitDay() override;
    void ChangeDay() override;
    /// Fades to a special weather, or back to day or night when that weather is already on.
    void ChangeSpecialWeather(WeatherEnum nextWeatherType);
    void ChangeWeatherAnim(Ref<Object> lastTf, Ref<Object> nextTf, std::function<void()> onFin);

private:
    /// Cross-fades from the weather on show to the next one.
    void SwitchTo(WeatherEnum next);
    /// The sky pictures of the floor the weather stands on lie under its backdrop: only the other floors draw theirs.
    void CoverSkiesOf(Ref<Object> floor);
    Ref<Object> SceneOf(WeatherEnum weather) const { return weatherTfs.at(size_t(weather)); }
    static WeatherEnum NormalWeather(bool isDay) { return isDay ? WeatherEnum::day : WeatherEnum::night; }

    Ref<Object> coveredFloor;
};
