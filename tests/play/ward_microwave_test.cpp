/*
 * Plays two appliances of the ward by touch: a microwave whose door decides what goes in and out,
 * and a thermometer rubbed over patients. The microwave tests follow one item between plate, floor
 * and bin and count the steam objects hung on it. The thermometer test counts beeps in the trace,
 * which each count empties, and compares the display with its text before the first reading.
 */
#include "core/cast_names.h"
#include "core/record/save_read_info.h"
#include "core/sound/sounds/content_only.h"
#include "engine/graphics/text.h"
#include "hospital/ward/microwave.h"
#include "hospital/ward/thermometer.h"
#include "play/play_test.h"

namespace {

using Microwave = PlayTest;

// Counts direct children by name, whether shown or not, so a second steam stacked on the first
// would give 2.
int SteamOn(Ref<Object> item) {
    return std::ranges::count_if(item->Children(), [](const Ref<Object>& child) { return child->name == "HotSmoke"; });
}

TEST_F(Microwave, OnlyAnOpenDoorLetsFoodInAndOutAndWhatComesOutSteamsOnceUntilItRespawns) {
    Enter("DarkMagic");
    const auto oven = Find<WeiBoLu>("Microwave/foodVessel");
    const Ref<Object> bun = Find("Counter/Bun");
    // Remembered before the first move, because a respawned bun has to come back to this same
    // vessel.
    const Ref<Vessel> counter = bun->Get<Goods>()->parentVessel;
    const Vec2 plate = oven->object->XY() + Vec2(0, 0.4f), floor = oven->object->XY() + Vec2(-3, -2.5f);
    Carry(bun, plate);  // The door is shut: the bun stays out.
    Wait(1);
    EXPECT_EQ(oven->itemCount, 0);

    Reveal("Microwave");
    Tap("Microwave/Closed");
    EXPECT_TRUE(Heard(Sound::openKaoXiang));
    EXPECT_TRUE(Find("Microwave/Opened")->IsShown());
    Carry(bun, plate);
    Wait(1.2f);
    ASSERT_EQ(oven->GetLastGoods(), bun->Get<Goods>());
    EXPECT_NEAR(bun->LocalScale().x, WeiBoLu::kInsideScale, 0.01f);
    Reveal("Microwave");
    Tap("Microwave/Opened");
    EXPECT_TRUE(Heard(Sound::closeKaoXiang));

    Down(bun->XY() + Vec2(0, 0.3f));  // Behind the glass: the finger meets only the door.
    Move(floor);
    Up();
    Wait(0.5f);
    EXPECT_EQ(oven->GetLastGoods(), bun->Get<Goods>());
    EXPECT_EQ(SteamOn(bun), 0);

    Reveal("Microwave");
    Tap("Microwave/Closed");
    // Trip 0 takes the bun out, finds one steam and puts it back. Trip 1 takes it out again and
    // must still find one, not two. The bun then stays on the floor for the steps that follow.
    for (int trip = 0; trip < 2; ++trip) {  // Out, in again and out: one steam.
        Carry(bun, floor);
        Wait(1);
        EXPECT_EQ(oven->itemCount, 0);
        EXPECT_EQ(SteamOn(bun), 1);
        if (trip == 0) Carry(bun, plate);
        Wait(1.2f);
    }
    EXPECT_TRUE(bun->Child("HotSmoke")->IsShown());

    // Round 0 throws the bun away with its steam still on it. Round 1 warms it again and destroys
    // the steam first, so the respawn also has to cope with a steam that no longer exists.
    for (int respawn = 0; respawn < 2; ++respawn) {
        if (respawn == 1) {  // Steamed again, and the steam has gone before the food respawns.
            Carry(bun, plate);
            Wait(1.2f);
            Carry(bun, floor);
            Wait(1);
            ASSERT_EQ(SteamOn(bun), 1);
            bun->Child("HotSmoke")->Destroy();
            WaitFrames(1);
        }
        Carry(bun, "Bin");
        Wait(2.5f);
        EXPECT_EQ(bun->Get<Goods>()->parentVessel, counter);
        EXPECT_EQ(SteamOn(bun), 0);
    }
}

TEST_F(Microwave, WarmsWhatIsNoFoodTooAndItKeepsItsSteam) {
    Enter("DarkMagic");
    const auto oven = Find<WeiBoLu>("Microwave/foodVessel");
    const Vec2 plate = oven->object->XY() + Vec2(0, 0.4f), floor = oven->object->XY() + Vec2(-3, -2.5f);
    const Ref<Object> ball = Spawn("common/toy", floor);
    // The toy is given the food title before it is carried to the plate, and from then on it must
    // be held and steamed like the bun.
    ball->Get<Goods>()->hitTitles.push_back(_MyTitleEnum::food);
    Reveal("Microwave");
    Tap("Microwave/Closed");
    Carry(ball, plate);
    Wait(1.2f);
    ASSERT_EQ(oven->GetLastGoods(), ball->Get<Goods>());
    Carry(ball, floor);
    Wait(1);
    EXPECT_EQ(SteamOn(ball), 1);
}

}  // namespace

namespace {

using Thermometer = PlayTest;

// Taking the trace empties it, so each call counts only the beeps since the previous call or
// TakeTrace.
int Beeps(Player& player) {
    return std::ranges::count(player.TakeTrace().sounds, std::string("ceWenJi"));
}

TEST_F(Thermometer, ReadsAnOrdinaryPatientAtMostOnceASecondAndNeverASpecialOne) {
    Record().SpecialCharaLock[CharaNameEnum::Special_MeiRenYu] = true;
    // The changed record is saved before the restart so that the new run starts with it.
    SaveRecord();
    Restart();
    Enter("DarkMagic");
    Bring("Mao", "Armchair");
    Bring("Special_MeiRenYu", "Wheelchair");
    const Ref<Text> display = Find<Text>("Thermometer/text");
    const std::string idle = display->text;
    TakeTrace();

    Reveal("Thermometer");
    Down("Thermometer");
    Move("Wheelchair/Special_MeiRenYu");
    MoveBy({0.3f, 0}, 0.3f);
    EXPECT_EQ(Beeps(*this), 0);
    EXPECT_EQ(display->text, idle);

    Move("Armchair/Mao");
    // The rubs go -0.2, 0.2 and -0.2, staying on the patient. They all come before the rest time
    // is waited out, so three rubs give one beep.
    for (int rub = 0; rub < 3; ++rub) MoveBy({rub % 2 ? 0.2f : -0.2f, 0}, 0.2f);
    EXPECT_EQ(Beeps(*this), 1);
    const float first = std::stof(display->text);
    EXPECT_GE(first, WenDuJi::kLowest);
    EXPECT_LE(first, WenDuJi::kHighest);
    // Printing the parsed number again must give the same text, which pins the format to one
    // decimal: "37" would come back as "37.0" and fail.
    EXPECT_EQ(display->text, fmt::format("{:.1f}", first));

    // The finger is still down on the same patient, so the rest time alone is enough for a new
    // reading.
    Wait(WenDuJi::kRestSeconds);
    MoveBy({0.2f, 0}, 0.2f);
    EXPECT_EQ(Beeps(*this), 1);
    Up();
}

}  // namespace
