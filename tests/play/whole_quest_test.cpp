#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "characters/character.h"
#include "core/record/save_read_info.h"
#include "play/quest_play.h"
#include "playtest/monkey.h"
#include "quest/home/spell_book.h"

namespace {

constexpr int kRoof = 4;
constexpr const char* kFriends[] = {"Lu", "Tuzi", "Zhu"};
constexpr const char* kRescued = "救出小伙伴";

/// The magic-tool quest from a new record to its finale, each tool found where it lies and dropped from the bar on a
/// gate, by touch, in the rooms themselves.
class WholeQuest : public QuestPlay {
protected:
    /// Which of a tool's gates takes it: the one its clue leads to, or its twin elsewhere.
    enum class Gate { Leading, Twin };

    struct Step {
        std::string what;
        std::function<void()> play;
    };

    /// The quest in an order that its rules allow, each step a thing that a child does.
    std::vector<Step> Steps(Gate gate) {
        const bool twins = gate == Gate::Twin;
        return {
            {"the cat hands over the flame", [this] { GiveTheCatItsBall(); }},
            {"the flame lights the circle", [this] { Use(LToolsEnum::green, "DarkMagic", "MagicCircle/Candle0"); }},
            {"the circle gives the key", [this] { DrawTheKey(); }},
            {"the key opens its gate",
             [this, twins] {
                 if (twins) return Use(LToolsEnum::blue, "DarkMagic", "ToolCupboard");
                 Use(LToolsEnum::blue, "MagicShop", "DisplayCase/Lock");
             }},
            {"the piece lies in the opened case", [this] { Collect("MagicShop", "DisplayCase/Opened/purple"); }},
            {"the piece goes where it fits",
             [this, twins] {
                 if (twins) return SolveTheDials();
                 Use(LToolsEnum::purple, "WonderRoom", "Puzzle/Picture/Slot");
             }},
            {"the sun apple comes out of the picture",
             [this, twins] {
                 // By the puzzle it flies into the bar by itself; by the dials it waits in the niche.
                 if (twins) return Collect("WonderRoom", "Puzzle/red");
                 Enter("WonderRoom");
                 Wait(5);
             }},
            {"the sun apple finds its place",
             [this, twins] { Use(LToolsEnum::red, "WonderRoom", twins ? "Stable/HorseMouth" : "SunMoon/Sun"); }},
            {"the stone climbs the painted path", [this] { FindTheStone(); }},
            {"the stone lights the weather stones",
             [this] { Use(LToolsEnum::orange, "School", kRoof, "WeatherStones/RainStone"); }},
            {"the moon lies on the opened shelf",
             [this] { Collect("School", kRoof, "WeatherStones/Shelf/Opened/pink"); }},
            {"the moon finds its place",
             [this, twins] {
                 if (twins) return Use(LToolsEnum::pink, "Home", "SpellBook/CoverSlot");
                 Use(LToolsEnum::pink, "WonderRoom", "SunMoon/Moon");
             }},
            {"the powder comes down in its basket", [this] { CollectThePowder(); }},
            {"the powder goes into the cauldron", [this] { Use(LToolsEnum::fuhuo, "Home", "MagicPot"); }},
        };
    }

    void FindTheStone() {
        Enter("School", kRoof);
        Reveal("PaintingStone/orange");
        for (int step = 0; step < 3; ++step) {
            Tap("PaintingStone/orange");
            Wait(1.5f);
        }
        Tap("PaintingStone/orange");
        Wait(3);
        Expect(LToolsEnum::orange, LToolStatesEnum::IsUsing);
    }

    void GiveTheCatItsBall() {
        Enter("DarkMagic");
        Reveal("WoolBall");
        Carry("WoolBall", "MagicCat/Cushion");
        Wait(4);
        Expect(LToolsEnum::green, LToolStatesEnum::IsUsing);
    }

    /// One finger round the triangle 0-2-3, and a tap on the key that it leaves.
    void DrawTheKey() {
        Enter("DarkMagic");
        Reveal("MagicCircle");
        auto point = [](int id) { return "MagicCircle/P" + std::to_string(id); };
        Down(point(0));
        for (const int id : {2, 3, 0}) Move(point(id), 0.3f);
        Up();
        Wait(2.5f);
        Collect("DarkMagic", "MagicCircle/Result/blue");
    }

    /// Turns both dials of the cabin's tail car upright with a finger.
    void SolveTheDials() {
        Use(LToolsEnum::purple, "School", 1, "TailCar/Dial0");
        for (const auto& [dial, taps] : {std::pair{"TailCar/Dial0", 2}, std::pair{"TailCar/Dial1", 3}}) {
            for (int tap = 0; tap < taps; ++tap) {
                Tap(dial);
                Wait(0.4f);
            }
        }
        Wait(3);
        EXPECT_FALSE(IsShown("TailCar/door")) << "the tail car's door opened";
    }

    void CollectThePowder() {
        Enter("WonderRoom");
        Wait(2);
        Collect("WonderRoom", "SunMoon/Basket/fuhuo");
    }

    /// Taps a tool that lies in a room, and waits until it is in the bar.
    void Collect(std::string_view room, const std::string& tool) { Collect(room, kSameFloor, tool); }
    void Collect(std::string_view room, int floor, const std::string& tool) {
        Enter(room, floor);
        WaitFor(tool, 5);
        Reveal(tool);
        Tap(tool);
        Wait(3);
    }

    void Use(LToolsEnum tool, std::string_view room, const std::string& gate) { Use(tool, room, kSameFloor, gate); }
    void Use(LToolsEnum tool, std::string_view room, int floor, const std::string& gate) {
        Enter(room, floor);
        DropTheToolOn(tool, gate);
        Expect(tool, LToolStatesEnum::WasUsed);
    }

    void Expect(LToolsEnum tool, LToolStatesEnum state) { EXPECT_EQ(ToolState(tool), state) << EnumName(tool); }

    /// Plays the steps, all but the last `leftOut` of them; `afterEachStep` runs between two steps.
    void Play(Gate gate, const std::function<void()>& afterEachStep = {}, size_t leftOut = 0) {
        const std::vector<Step> steps = Steps(gate);
        for (size_t index = 0; index + leftOut < steps.size(); ++index) {
            SCOPED_TRACE(steps[index].what);
            steps[index].play();
            if (HasFatalFailure()) return;
            if (afterEachStep && index + 1 + leftOut < steps.size()) afterEachStep();
        }
    }

    /// The three friends stand freed on their statues, once; after a restart the statues are gone.
    void ExpectTheFinale() {
        if (HasFailure()) return;
        Enter("Home");
        for (const char* name : kFriends) {
            const Ref<Character> friendly = Ho_Charapoint::Friend(name);
            ASSERT_TRUE(friendly) << name;
            EXPECT_EQ(friendly->Parent()->name, std::string(name) + "_R") << name << " stands on its statue";
        }
        EXPECT_TRUE(Record().unlockChara);
        EXPECT_EQ(std::ranges::count(Events(), kRescued), 1) << "the finale runs once";

        TakeTrace();
        Restart();
        Enter("Home");
        for (const char* name : kFriends) EXPECT_FALSE(Scene::Find(std::string(name) + "_R")) << name;
        EXPECT_EQ(std::ranges::count(Events(), kRescued), 0);
    }
};

TEST_F(WholeQuest, ByTheLeadingGatesInOneRun) {
    Play(Gate::Leading);
    ExpectTheFinale();
}

TEST_F(WholeQuest, ByTheTwins) {
    Play(Gate::Twin);
    ExpectTheFinale();
}

TEST_F(WholeQuest, WithARestartAfterEveryStep) {
    Play(Gate::Leading, [this] { Restart(); });
    ExpectTheFinale();
}

TEST_F(WholeQuest, HalfwayAToddlerLetLooseInItBreaksNothingAndOpensTheBarAndTheBook) {
    Play(Gate::Leading, {}, 7);
    MonkeyReport report;
    RunMonkey(*this, 600, report);
    EXPECT_TRUE(report.panels.contains("LToolsBar"));
    EXPECT_TRUE(report.panels.contains("HintBook"));
}

TEST_F(WholeQuest, KilledJustAsThePowderGoesInItEndsOnTheNextVisit) {
    Play(Gate::Leading, {}, 1);
    Enter("Home");
    if (!LToolsBar::Instance()->isOpen) Tap("OpenClose_Btn");
    Wait(0.5f);
    Reveal("MagicPot");
    Drag(EntryOf(LToolsEnum::fuhuo), "MagicPot", 1.2f);
    ASSERT_TRUE(IsOnDisk(R"(fuhuo\":)" + std::to_string(int(LToolStatesEnum::WasUsed))));
    Restart();
    ASSERT_FALSE(Record().unlockChara) << "killed before the powder landed";
    ExpectTheFinale();
}

}  // namespace
