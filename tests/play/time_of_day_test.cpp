/*
 * Checks that day and night, the sun's path and the clocks hold together across rooms and follow
 * the device's time. The tests tap the window or the sun button, or move the sun, the camera or
 * the simulated time directly. After moving the camera or the time they let frames run, since the
 * sun and the clocks follow in the game's own updates.
 */
#include "play/play_test.h"

#include "behaviours/clocks.h"
#include "behaviours/day_and_night.h"
#include "core/app/dont_destory.h"
#include "core/camera/scene_property.h"
#include "core/rooms/my_global.h"
#include "engine/content/data.h"

namespace {

class TimeOfDay : public PlayTest {
protected:
    float Opacity(const std::string& picture) const { return Find<SpriteRenderer>(picture)->color.a; }
};

TEST_F(TimeOfDay, NightFallsEverywhereAndLastsUntilARestart) {
    Enter("DarkMagic");
    Reveal("DayWindow");
    Tap("DayWindow");
    Tap("DayWindow");
    Wait(1.5f);
    EXPECT_EQ(Opacity("DayWindow/Night"), 1) << "the second tap came too soon to count";

    Enter("School", 4);
    EXPECT_TRUE(IsShown("SunButton/Moon"));
    EXPECT_TRUE(IsShown("Weather/Night"));

    Restart();
    Enter("School", 4);
    EXPECT_TRUE(IsShown("SunButton/Sun"));
    EXPECT_FALSE(IsShown("Weather/Night"));
}

TEST_F(TimeOfDay, TheSunSetsAndTheMoonTakesItsPlace) {
    Enter("School", 4);
    Reveal("SunButton");
    Wait(1);
    // Kept to show that the button ends where it began, now with the moon on it.
    const Vec2 place = Find("SunButton")->XY();
    Tap("SunButton");
    Wait(2.5f);
    EXPECT_TRUE(IsShown("SunButton/Moon"));
    EXPECT_LT(Distance(Find("SunButton")->XY(), place), 0.01f);
    Tap("SunButton");
    Wait(2.5f);
    EXPECT_TRUE(IsShown("SunButton/Sun"));
}

TEST_F(TimeOfDay, TheSunKeepsToItsLineAndLevelsOffBeyondIt) {
    const Ref<SunTfMove> sun = Object::Create("Sun")->Add<SunTfMove>();
    for (const Vec2 place : {Vec2(0, 1), Vec2(5, 3), Vec2(10, 2)}) {
        sun->sunPathPoints.push_back(Object::Create("Point"));
        sun->sunPathPoints.back()->SetXY(place);
    }
    // Half way along the first stretch, at x = 2.5, y is 1 + 2 * 0.5 = 2. Left of the first point
    // it stays 1, and right of the last it stays 2.
    for (const auto [x, y] : {Vec2(-4, 1), Vec2(0, 1), Vec2(2.5f, 2), Vec2(5, 3), Vec2(14, 2)}) {
        sun->object->SetX(x);
        EXPECT_EQ(sun->GetYPosInLine(), y) << x;
    }
}

TEST_F(TimeOfDay, TheYardsSunStandsWhereTheYardPutsItAndCrossesTheSkyToItsEndWithTheView) {
    // Read from the scene's own data, so that moving the sun there needs no change here.
    float placed = 0;
    for (const Data& child : Data::Load("SceneObjs/AnimalHospital.yaml")["children"].Items())
        if (child["SunTfMove"]) placed = child["at"].Items()[0].Number();
    Enter("AnimalHospital");
    const Ref<SunTfMove> sun = Find<SunTfMove>("Weather");
    EXPECT_NEAR(sun->object->XY().x, placed, 0.01f) << "with the view where the yard opens";

    const Ref<Object> camera = MainCameraObject();
    // Half a screen left of the limit, so that the view's right edge lies on it.
    camera->SetX(MyGlobal::Instance()->rightDownRange->XY().x - DontDestory::HalfScreenWidth_World());
    WaitFrames(1);
    EXPECT_NEAR(sun->object->XY().x, sun->sunEndPosX, 0.01f) << "with the view at the right end";
}

TEST_F(TimeOfDay, TheClocksShowTheDevicesTime) {
    Enter("School", 1);
    Host().device.simulatedTime = *platform::ParseLocalTime("2026-03-02T21:05:30");
    WaitFrames(2);
    const auto clock = Find<Clock>("CuckooClock");
    // Angles grow anticlockwise, hence the 360 minus. At 21:05:30 the hour hand stands at 9 * 30 +
    // 5.5 * 0.5 = 272.75, the minute hand at 5.5 * 6 = 33 and the second hand at 30 * 6 = 180.
    EXPECT_NEAR(360 - clock->hourHand->Angle(), 272.75f, 0.01f);
    EXPECT_NEAR(360 - clock->minuteHand->Angle(), 33, 0.01f);
    EXPECT_NEAR(360 - clock->secondHand->Angle(), 180, 0.01f);

    Enter("School", 2);
    const auto digits = Find<DianZiClock>("DigitalClock");
    EXPECT_EQ(digits->hourText->text + digits->minutesText->text, "2105");
}

}  // namespace
