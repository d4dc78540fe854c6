#pragma once

#include "engine/physics/collider.h"
#include "interaction/tap_target.h"

/// Turns day into night and back, for the whole hospital, and shows which it is in its own room.
class ChangeWeather : public Component {
public:
    /// Pictures that fade into each other, pair by pair.
    std::vector<Ref<SpriteRenderer>> day, night;
    std::vector<Ref<Object>> day_Objs, night_Objs;
    /// Without a sun to tap, a button on this object switches.
    bool haveSunMoon = true;
    /// The button, and its two looks.
    Ref<Object> sun_Tf, sun_Spr, moon_Spr;
    /// Where the button sets and where it rises again, from its parent.
    Vec2 setPoint{-14, 0}, risePoint{12, 0};

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Awake() override;

    /// Shows the time of day at once.
    virtual void InitDay();
    virtual void ChangeDay();
    virtual void ChangeDayNightObj(bool isDay);
    virtual void ChangeSunMoon(bool isSun);
    /// The button sets on the left, and rises on the right as the sun or the moon.
    virtual void SunDown(bool isSun);

protected:
    /// The day and night pictures, at once or over the twilight; `faded` runs when the fade is over.
    void ShowDayPictures(bool isDay);
    void FadeDayPictures(bool toDay, const std::function<void()>& faded = {});

    Vec3 sunStartPos;
    bool isFinished = true;
};

/// The same in the newer rooms.
class XChangeWeather : public ChangeWeather {};

/// The sun as a button. It cannot be tapped through a wall.
class Sun_Btn : public MyCollButton {
public:
    Ref<Collider> wallcoll2D;
    /// Whether the list counts in place of the one wall.
    bool DuoGeWallColl = false;
    std::vector<Ref<Collider>> wallcoll2Ds;
    Event<> onClickSun;

    void Describe(Fields& fields) override;
    void Start() override;
    void MouseClick();
};

/// Carries the sun along a line in the sky as the room scrolls.
class SunTfMove : public Component {
public:
    static constexpr float kNoLimit = -1;

    /// Its world x when the camera is at the room's right end.
    float sunEndPosX = 0;
    /// From left to right.
    std::vector<Ref<Object>> sunPathPoints;
    float LeftMinX = kNoLimit, RightMaxX = kNoLimit;

    void Describe(Fields& fields) override;
    void Start() override;
    void LateUpdate() override;
    /// The height of the line at the sun, and beyond its ends that of the nearer end.
    float GetYPosInLine() const;

private:
    void Measure();

    float moveSpeed = 0;
    float camStartX = 0, sunStartX = 0;
    bool isInit = false;
};
