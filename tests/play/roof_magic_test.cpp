#include <algorithm>
#include <set>

#include "core/app/dont_destory.h"
#include "core/record/save_read_info.h"
#include "core/sound/sounds/content_only.h"
#include "core/sound/sounds/shared.h"
#include "engine/graphics/sprite_renderer.h"
#include "interaction/goods.h"
#include "play/play_test.h"
#include "quest/dragged_tool.h"
#include "quest/magic_tools.h"
#include "quest/school/painting_stone.h"
#include "quest/school/weather_stones.h"
#include "quest/tool_bar.h"

namespace {

constexpr int kRoof = 4;
/// Long enough for any step along the painted path.
constexpr float kStepSeconds = 1.5f;
constexpr const char* kStones[] = {"RainStone", "SnowStone", "RainbowStone", "DuskStone"};

class RoofMagic : public PlayTest {
protected:
    void EnterTheRoof() {
        Enter("School", kRoof);
        Reveal("PaintingStone");
    }

    Ref<Sc_Paint_StoneMove> Picture() { return Find<Sc_Paint_StoneMove>("PaintingStone"); }

    float FromPathPoint(Ref<Object> thing, int point) {
        return Distance(thing->XY(), Picture()->movePoints.at(point)->XY());
    }

    /// Up the painted path and into the bar.
    void CollectTheStone() {
        EnterTheRoof();
        for (int step = 0; step < 4; ++step) Step(Find("PaintingStone/orange"));
        Wait(2);
    }

    /// Drags a tool's entry out of the bar onto a target.
    void DropTheToolOn(const std::string& target, LToolsEnum tool = LToolsEnum::orange) {
        if (!LToolsBar::Instance()->isOpen) Tap("OpenClose_Btn");
        Wait(0.5f);
        Reveal(target);
        const auto& entries = LToolsBar::Instance()->toolsInLBar;
        const auto entry = std::ranges::find(entries, tool, [](const Ref<LToolItem>& item) { return item->toolsEnum; });
        ASSERT_NE(entry, entries.end());
        Drag((*entry)->object, target, 1.2f);
        Wait(1);
    }

    /// Gives the child tools as if found earlier: the bar holds them after a restart.
    void HaveFound(std::initializer_list<LToolsEnum> tools) {
        for (const LToolsEnum tool : tools) SaveToolState(tool, LToolStatesEnum::IsUsing);
        Restart();
        EnterTheRoof();
    }

    Ref<Sc_ChangeWeather> Weather() { return Find<Sc_ChangeWeather>("Weather"); }
    Sc_ChangeWeather::WeatherEnum WeatherOn() { return Weather()->weatherType; }
    bool IsNight() { return !DontDestory::Instance()->isDay; }

    /// What each stone shows: whether it is lit, the picture set in its socket and the rune on it.
    std::vector<std::tuple<std::string, bool, std::string, std::string>> StoneLooks() {
        const auto named = [](const Sprite& sprite) { return sprite ? sprite.Name() : ""; };
        std::vector<std::tuple<std::string, bool, std::string, std::string>> looks;
        for (const char* name : kStones) {
            const Ref<Sc_WeatherStoneVessel> stone = Find<Sc_WeatherStoneVessel>(name);
            std::string set;
            for (const Ref<Object>& child : stone->object->ChildList()) {
                const auto picture = child->Get<SpriteRenderer>();
                if (child->IsShown() && picture && picture != stone->runeSR) set = named(picture->sprite);
            }
            looks.emplace_back(name, IsShown(std::string(name) + "/Unlocked"), set, named(stone->runeSR->sprite));
        }
        return looks;
    }

    /// Taps a stone and lets its weather fade in.
    void TapStone(const std::string& stone) {
        Reveal(stone);
        Tap(stone);
        Wait(1.2f);
    }

    /// Taps twice, the second time while it moves: only one step is taken.
    void Step(Ref<Object> thing) {
        Tap(thing);
        Tap(thing);
        Wait(kStepSeconds);
    }
};

TEST_F(RoofMagic, TheStoneClimbsThePaintedPathThenThePictureBringsOutEachThingInTurn) {
    EnterTheRoof();
    const Ref<Object> stone = Find("PaintingStone/orange");
    ASSERT_TRUE(IsShown("PaintingStone/orange"));
    for (int point = 1; point <= 3; ++point) {
        Step(stone);
        EXPECT_NEAR(FromPathPoint(stone, point), 0, 0.01) << "one step a tap, and none while it moves";
        EXPECT_EQ(ToolState(LToolsEnum::orange), LToolStatesEnum::ToUse) << "only at the top is it collected";
    }
    Tap(stone);
    EXPECT_EQ(ToolState(LToolsEnum::orange), LToolStatesEnum::IsUsing);
    Wait(3.5f);

    // Each thing rises in at the foot of the path, climbs it and jumps out onto the terrace; three in a row are the
    // three kinds, in some order.
    std::multiset<std::string> kinds;
    for (int thing = 0; thing < 3; ++thing) {
        const Ref<Object> made = Picture()->throwObj;
        ASSERT_TRUE(made && made != stone);
        EXPECT_NEAR(FromPathPoint(made, 0), 0, 0.01);
        kinds.insert(made->Name());
        for (int point = 1; point <= 2; ++point) {
            Step(made);
            EXPECT_NEAR(FromPathPoint(made, point), 0, 0.01);
        }
        Step(made);
        Wait(1);
        EXPECT_FALSE(made->IsUnder(Find("PaintingStone")));
        EXPECT_NEAR(made->XY().y, Find("PaintingStone/Landing")->XY().y, 0.01);
        EXPECT_TRUE(made->Get<Goods>()->CanTouch()) << "out of the picture it is a thing to carry about";
        Wait(2);
    }
    EXPECT_EQ(kinds, (std::multiset<std::string>{"Butterfly", "Daisy", "Strawberry"}));

    // After a restart the picture makes things at once, and the stone is not there.
    Restart();
    EnterTheRoof();
    EXPECT_FALSE(IsShown("PaintingStone/orange"));
    ASSERT_TRUE(Picture()->throwObj);
    EXPECT_NEAR(FromPathPoint(Picture()->throwObj, 0), 0, 0.01);
}

using Weathers = Sc_ChangeWeather::WeatherEnum;

TEST_F(RoofMagic, TheStoneOnOneWeatherStoneLightsAllFourOpensTheShelfAndEachStoneCallsUpItsWeather) {
    CollectTheStone();
    ASSERT_EQ(ToolState(LToolsEnum::orange), LToolStatesEnum::IsUsing);
    DropTheToolOn("SnowStone");
    EXPECT_EQ(ToolState(LToolsEnum::orange), LToolStatesEnum::WasUsed);
    EXPECT_TRUE(Heard(Sound::unlockFurniture));
    for (const char* stone : {"RainStone", "SnowStone", "RainbowStone", "DuskStone"})
        EXPECT_TRUE(IsShown(std::string(stone) + "/Unlocked")) << stone << " is lit with the others";
    // The last stone lit calls up its weather at once; the rays shoot up and the shelf opens after them.
    EXPECT_TRUE(IsShown("Weather/Snow"));
    EXPECT_TRUE(IsShown("WeatherStones/NowStone"));
    EXPECT_TRUE(IsShown("Shelf/guang"));
    EXPECT_FALSE(IsShown("Shelf/Opened"));
    Wait(0.9f);
    EXPECT_FALSE(IsShown("Shelf/Opened")) << "it opens 1.6 s after the stone lands";
    Wait(0.4f);
    EXPECT_EQ(WeatherOn(), Weathers::snow);
    EXPECT_FALSE(IsShown("Weather/Day"));
    EXPECT_TRUE(IsShown("Shelf/Opened"));
    EXPECT_TRUE(Heard(Sound::openShelf));
    EXPECT_TRUE(IsShown("Shelf/Opened/pink"));

    // Each lit stone calls up its own weather; its second tap brings the day back.
    for (const auto& [stone, weather] :
         {std::pair{"RainStone", Weathers::rain}, std::pair{"RainbowStone", Weathers::rainbow},
          std::pair{"DuskStone", Weathers::dusk}, std::pair{"SnowStone", Weathers::snow}}) {
        TakeTrace();
        TapStone(stone);
        EXPECT_EQ(WeatherOn(), weather) << stone;
        EXPECT_TRUE(Heard(Sound::changeWeather));
        EXPECT_TRUE(IsShown("WeatherStones/NowStone"));
    }
    TapStone("SnowStone");
    EXPECT_EQ(WeatherOn(), Weathers::day);
    EXPECT_FALSE(IsShown("WeatherStones/NowStone"));
    EXPECT_FALSE(IsShown("Weather/Snow"));
    // A second stone tapped while the first one's weather fades in is ignored.
    Tap("DuskStone");
    Tap("RainStone");
    Wait(1.2f);
    EXPECT_EQ(WeatherOn(), Weathers::dusk);

    // A later start finds the shelf open, its rays already up while the moon waits in it.
    Restart();
    EnterTheRoof();
    EXPECT_TRUE(IsShown("Shelf/Opened"));
    EXPECT_TRUE(IsShown("Shelf/guang"));

    // Taking the moon lets the rays fade away.
    Reveal("Shelf/Opened/pink");
    Tap("Shelf/Opened/pink");
    EXPECT_EQ(ToolState(LToolsEnum::pink), LToolStatesEnum::IsUsing);
    Wait(1.2f);
    EXPECT_FALSE(IsShown("Shelf/guang"));

    // After a restart the stones are lit and the shelf stands open, with no rays for a moon already taken.
    Restart();
    EnterTheRoof();
    EXPECT_TRUE(IsShown("DuskStone/Unlocked"));
    EXPECT_TRUE(IsShown("Shelf/Opened"));
    EXPECT_FALSE(IsShown("Shelf/guang"));
    EXPECT_EQ(WeatherOn(), Weathers::day) << "the weather is not saved";
}

TEST_F(RoofMagic, AWrongToolSitsInAStoneWithItsRuneAndALitStoneLetsToolsFallPast) {
    HaveFound({LToolsEnum::green, LToolsEnum::orange});
    const Ref<Sc_WeatherStoneVessel> rain = Find<Sc_WeatherStoneVessel>("RainStone");
    DropTheToolOn("RainStone", LToolsEnum::green);
    ASSERT_EQ(rain->Contents().size(), 1);
    EXPECT_EQ(rain->runeSR->sprite, Sprite::Find("building/roof/weather_stones", "rune_green"));
    EXPECT_FALSE(IsShown("RainStone/Unlocked"));
    EXPECT_EQ(ToolState(LToolsEnum::green), LToolStatesEnum::IsUsing);
    // Taken out again, it takes its rune with it, and let go where nothing lies below it flies back into the bar.
    Drag(rain->Contents()[0]->object, Vec2{rain->object->XY().x - 1.4f, 35});
    Wait(1);
    EXPECT_TRUE(rain->Contents().empty());
    EXPECT_FALSE(rain->runeSR->sprite);
    EXPECT_EQ(LToolsBar::Instance()->toolsInLBar.size(), 2);

    DropTheToolOn("RainStone");
    EXPECT_TRUE(IsShown("DuskStone/Unlocked"));
    TakeTrace();
    // A tool from the bar let go on a lit stone is not taken in: it falls past and back into the bar.
    DropTheToolOn("DuskStone", LToolsEnum::green);
    EXPECT_TRUE(Find<Sc_WeatherStoneVessel>("DuskStone")->Contents().empty());
    EXPECT_TRUE(Scene::FindAll<ToyCollect>().empty());
    EXPECT_EQ(ToolState(LToolsEnum::green), LToolStatesEnum::IsUsing);
    EXPECT_EQ(LToolsBar::Instance()->toolsInLBar.size(), 1);
    EXPECT_FALSE(Heard(Sound::unlockFurniture));
}

TEST_F(RoofMagic, AfterAKillOrARestartEveryStoneShowsWhatItShowedBefore) {
    HaveFound({LToolsEnum::orange});
    DropTheToolOn("DuskStone");
    const auto looks = StoneLooks();
    ASSERT_EQ(std::get<2>(looks.back()), LtoolGlobal::Instance()->Prop(LToolsEnum::orange)->spr.Name())
        << "the spent tool is set in the stone that took it";
    Wait(platform::SettingsStore::kLongestUnsavedSeconds);

    KillAndRestart();
    EnterTheRoof();
    EXPECT_EQ(StoneLooks(), looks);
    Restart();
    EnterTheRoof();
    EXPECT_EQ(StoneLooks(), looks);
    // The tool set in it leaves the stone a button.
    TapStone("DuskStone");
    EXPECT_EQ(WeatherOn(), Weathers::dusk);
}

TEST_F(RoofMagic, TheBuildingFollowsTheTimeOfDayAndASpecialWeatherGivesWayToIt) {
    // Night falls in the ward; the building shows it, and its own sun button turns it to day and back.
    Enter("DarkMagic");
    Reveal("DayWindow");
    Tap("DayWindow");
    Wait(1.5f);
    EnterTheRoof();
    EXPECT_TRUE(IsShown("Weather/Night"));
    EXPECT_FALSE(IsShown("Weather/Day"));
    EXPECT_EQ(WeatherOn(), Weathers::night);
    Reveal("SunButton");
    Tap("SunButton");
    Wait(2.5f);
    EXPECT_TRUE(IsShown("Weather/Day"));
    EXPECT_FALSE(IsShown("Weather/Night"));
    EXPECT_FALSE(IsNight());
    Tap("SunButton");
    Wait(2.5f);
    EXPECT_TRUE(IsShown("Weather/Night"));
    EXPECT_FALSE(IsShown("Weather/Day"));

    // Snow at night, then the sun: day comes and the snow goes; the snow stone brings snow back in the day.
    SaveToolState(LToolsEnum::orange, LToolStatesEnum::WasUsed);
    Restart();
    EnterTheRoof();
    Reveal("SunButton");
    Tap("SunButton");
    Wait(2.5f);
    ASSERT_TRUE(IsNight());
    TapStone("SnowStone");
    EXPECT_EQ(WeatherOn(), Weathers::snow);
    ASSERT_TRUE(IsShown("WeatherStones/NowStone"));
    Reveal("SunButton");
    Tap("SunButton");
    Tap("SunButton");
    Wait(2.5f);
    EXPECT_FALSE(IsNight()) << "the second tap came while the first one's fade ran";
    EXPECT_EQ(WeatherOn(), Weathers::day);
    EXPECT_FALSE(IsShown("Weather/Snow"));
    EXPECT_FALSE(IsShown("WeatherStones/NowStone")) << "no stone's weather is on";
    TapStone("SnowStone");
    EXPECT_EQ(WeatherOn(), Weathers::snow);
    EXPECT_FALSE(IsNight());
    // Back in the building, the snow is still on, over a day that is still day.
    Enter("DarkMagic");
    EnterTheRoof();
    EXPECT_TRUE(IsShown("Weather/Snow"));
    EXPECT_FALSE(IsShown("Weather/Night"));
}

TEST_F(RoofMagic, OnlyTheFloorsTheWeatherIsNotOnDrawTheirOwnSky) {
    // The weather's backdrop covers the sky of the floor in view; a ride past another floor sees that floor's own.
    for (const int floor : {4, 3, 1, 4}) {
        Enter("School", floor);
        for (const auto& [floorShown, sky] :
             {std::pair{1, "YiCeng/Windows/DaySky"}, std::pair{3, "SanCeng/Windows/NightSky"},
              std::pair{4, "SiCeng/DaySky"}, std::pair{4, "SiCeng/NightSky"}})
            EXPECT_EQ(IsShown(sky), floorShown != floor) << sky << " from floor " << floor;
    }
}

}  // namespace
