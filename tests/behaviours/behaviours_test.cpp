/*
 * Drives tappable props and moving scenery through whole sequences of taps and waits on a small
 * made-up rig. Prop builds an object from YAML and runs a frame, Click taps it as long as it
 * accepts taps, and the tests then read back clips, sounds, poses and positions. Many loops check
 * the state before or after each tap against a short list of expected values, so the order of tap
 * and check matters when changing them.
 */
#include "support/engine_test.h"

#include "behaviours/cabinets.h"
#include "behaviours/clocks.h"
#include "behaviours/coin_slot.h"
#include "behaviours/passing_by.h"
#include "behaviours/performers.h"
#include "core/sound/audio_manager.h"
#include "core/sound/sounds/interface.h"
#include "core/sound/sounds/props.h"
#include "engine/rig/rig.h"
#include "interaction/touch_item.h"

namespace {

/// Props written for the test, beside a rig with the clips "idle", "on" and "off".
class Behaviours : public EngineTest {
protected:
    Behaviours() {
        // Reads the sound table while the game's own content is still in reach.
        AudioManager::Instance()->GetAudioClip(Sound::click1);
        // The clips are empty, so the tests can tell them apart by name but not by any movement.
        Write("toy.rig.yaml", "{sheet: lobby/cuckoo_clock, bones: {house: }, clips: {idle: {}, on: {}, off: {}}}");
    }

    Ref<Object> Prop(const std::string& yaml) {
        const Ref<Object> prop = Build(yaml);
        Step();
        return prop;
    }

    // Raises the click event directly, so the `canClick` lock has to be honoured here by hand. The
    // frame afterwards lets the tap take effect.
    void Click(Ref<Object> prop) {
        if (prop->Get<MyCollButton>()->canClick) prop->Get<MyCollButton>()->OnMouseClick();
        Step();
    }

    // Counts the players that carry this sound's name, so 0 means no player holds it.
    static int Sounding(const std::string& sound) {
        return std::ranges::count_if(AudioManager::Instance()->SourceItems,
                                     [&](Ref<AudioSourceItem> player) { return player->audioname == sound; });
    }
};

TEST_F(Behaviours, APerformanceIgnoresTapsUntilItIsOver) {
    for (const std::string player : {"XClickPlaySpine: {animName: on, OtherAnimName: idle}",
                                     "XClickPlaySpineCount: {animName: on, OtherAnimName: idle, playTime: 1}",
                                     "PlayAnimRandomTime: {animNames: [on]}",
                                     "PlayAnimRandomReturn_Click: {animNames: [on], isPlayInOrder: false}"}) {
        const Ref<Object> prop = Prop("rig: toy\n" + player);
        // The second round shows that the lock is released once the performance ends.
        for (int round = 0; round < 2; ++round) {
            Click(prop);
            Wait(0.5f);
            // This tap falls in the middle of the performance and must be ignored. The clip has to
            // be over 1.1 seconds after the first tap; had this tap started it again, it would
            // still be running then.
            Click(prop);
            EXPECT_EQ(prop->Get<Rig>()->Current(), "on") << player;
            Wait(0.6f);
            EXPECT_EQ(prop->Get<Rig>()->Current(), "idle") << player;
        }
    }
}

TEST_F(Behaviours, RandomPicksNeverRepeatAndNoClipsTakeNoLock) {
    const Ref<Object> prop =
        Prop("{rig: toy, PlayAnimRandom_Click: {animNames: [idle, on, off], isPlayInOrder: false}}");
    // A free pick among three clips would repeat about one time in three, and would get through 20
    // taps without a repeat only about 3 times in 10,000.
    for (int tap = 0; tap < 20; ++tap) {
        const std::string before = prop->Get<Rig>()->Current();
        Click(prop);
        EXPECT_NE(prop->Get<Rig>()->Current(), before);
    }
    // With no clips there is no performance whose end could unlock the prop, so the tap must not
    // lock it.
    const Ref<Object> mute = Prop("{rig: toy, PlayAnimRandomReturn_Click: {}}");
    Click(mute);
    EXPECT_TRUE(mute->Get<MyCollButton>()->canClick);
}

TEST_F(Behaviours, SwitchingOffNeverStopsSomebodyElsesSound) {
    for (const std::string kind :
         {"ClickPlaySound: {soundType: click2}", "ClickSwitchSpine: {animName: on, OtherAnimName: off, sound: click2}",
          "XClickPlaySpineLing: {animName: off, sound: click2}"}) {
        const Ref<Object> prop = Prop("rig: toy\n" + kind);
        Click(prop);
        // Leaves time for the prop's own sound to end before the loop starts, in case the loop
        // takes over the same player. The next tap must then not stop it through an outdated hold
        // on that player.
        Wait(3);
        const SoundHandle other = LoopSound(Sound::waterPool);
        Click(prop);
        EXPECT_TRUE(other.IsPlaying()) << kind;
        EXPECT_EQ(Sounding("click2"), 0) << kind;
        // Ends the loop so that it does not sound on into the next kind of prop.
        other.Stop();
    }
}

TEST_F(Behaviours, ASwitchThatSoundsFromTheStartCanBeSilenced) {
    const Ref<Object> prop = Prop(R"(
rig: toy
XClickPlaySpineSwitch: {animName: off, sound: waterPool, is3D: true, soudLoop: true, initPlayAudio: true}
)");
    // The check comes before the tap: the sound runs from the start, survives the first tap, and
    // is gone after the second.
    for (const int expected : {1, 1, 0}) {
        Step(2);
        EXPECT_EQ(Sounding("waterPool"), expected);
        Click(prop);
    }
}

TEST_F(Behaviours, ALampWithOneClipRestsInTheRightPose) {
    const Ref<Object> lamp = Prop(R"(
rig: toy
MyCollButton: {}
OpenLightDB: {toOpenName: off, toCloseName: off, isOpenBackPlay: true, multDark: 0}
)");
    // Opening and closing share the clip "off", so the pose tells them apart: the first tap plays
    // it to its end at 1, the second back to 0, the third forward again.
    for (const float pose : {1, 0, 1}) {
        Click(lamp);
        Wait(3);
        EXPECT_EQ(lamp->Get<Rig>()->Progress(), pose);
    }
}

TEST_F(Behaviours, AShutCabinetKeepsItsContentsOutOfReach) {
    const Ref<Object> cabinet = Prop(R"(
MyCollButton: {}
OpenCloseShelf_Coll: {}
children: [{name: Opened}, {name: Closed}, {name: Stuff, children: [{TouchItem: {}}]}]
)");
    // Each round checks first and taps afterwards, so the first value is the untouched, shut
    // cabinet.
    for (const bool open : {false, true, false}) {
        // The contents are a child of the cabinet, and their `canTouch` has to follow its door.
        EXPECT_EQ(cabinet->GetInChildren<TouchItem>()->canTouch, open);
        EXPECT_EQ(cabinet->Child("Opened")->IsActive(), open);
        EXPECT_EQ(cabinet->Child("Closed")->IsActive(), !open);
        Click(cabinet);
    }
}

TEST_F(Behaviours, ABookAndAPictureSwapTheirTwoLooksOnEachTap) {
    const Ref<Object> book = Prop(R"(
ClickChangeBook: {CloseSpObj: Shut, OpenSp: Open}
children: [{name: Shut, sprite: ward/story_book#shut}, {name: Open, sprite: ward/story_book#open, active: false}]
)");
    const Ref<Object> picture = Prop(R"(
ClickChangeSprite: {sp_1: A, sp_2: B}
children: [{name: A, sprite: ward/story_book#shut}, {name: B, SpriteRenderer: {sprite: ward/story_book#open, enabled: false}}]
)");
    // The two props swap differently. The book hides its shut look by the renderer and its open
    // look by the whole object, while the picture switches only renderers.
    for (const bool second : {false, true, false}) {
        EXPECT_EQ(book->Child("Shut")->Get<SpriteRenderer>()->IsEnabled(), !second);
        EXPECT_EQ(book->Child("Open")->IsActive(), second);
        EXPECT_EQ(picture->Child("A")->Get<SpriteRenderer>()->IsEnabled(), !second);
        EXPECT_EQ(picture->Child("B")->Get<SpriteRenderer>()->IsEnabled(), second);
        Click(book);
        Click(picture);
    }
}

TEST_F(Behaviours, AHummingCabinetOpenedAgainLetsItsClosingSoundFinish) {
    const Ref<Object> cabinet = Prop(R"(
MyCollButton: {}
OpenCloseShelf: {LoopSound: true, openShlf_Sound: waterPool, closeShlf_Sound: changeWeather}
)");
    // The taps open, shut and reopen the cabinet, and the hum must run only while it is open.
    for (const int humming : {1, 0, 1}) {
        Click(cabinet);
        Wait(0.1f);
        EXPECT_EQ(Sounding("waterPool"), humming);
    }
    // The closing sound began with the second tap, about 0.1 seconds before the reopening, which
    // must not cut it off.
    EXPECT_EQ(Sounding("changeWeather"), 1);
}

TEST_F(Behaviours, ADrawerTurnedBackHalfWayNeverLooksShut) {
    const Ref<Object> chest = Prop(R"(
MyCollButton: {}
OpenCloseDrawer: {isOpened: true, openStateLocalPos: [0, -1]}
children: [{name: Drawer}, {name: Closed}]
)");
    Wait(0.3f);
    Click(chest);
    // Comes one frame after the first tap, while the drawer has barely begun to shut.
    Click(chest);
    Wait(0.3f);
    // Had the abandoned closing run on to its end, the shut look would be showing by now. The
    // drawer must also be back at exactly -1.
    EXPECT_FALSE(chest->Child("Closed")->IsActive());
    EXPECT_EQ(chest->Child("Drawer")->LocalPosition().y, -1);
}

TEST_F(Behaviours, AMoneyBubbleHiddenWhileItGrowsStaysHidden) {
    const Ref<MoneyPao> bubble = Prop("MoneyPao: {}")->Get<MoneyPao>();
    bubble->Show();
    // Long enough to be growing, short enough not to have finished.
    Wait(0.2f);
    bubble->Hide();
    // Gives any step left over from Show the time to run; none of them may bring the bubble back.
    Wait(3);
    EXPECT_EQ(bubble->object->LocalScale().x, 0);
}

TEST_F(Behaviours, ACarWaitsOnceAndThenDrivesRoundAndRound) {
    const Ref<Object> late = Prop("{name: Car_2, sprite: white, GoCar: {isX: true, isAdd: true, sps: [white]}}");
    const Ref<Object> prompt = Prop("{name: Car, sprite: white, GoCar: {isX: true, sps: [white]}}");
    // Just short of four seconds, the car named Car_2 has still not moved, while the other has
    // driven more than 5 units to the left.
    Wait(3.9f);
    EXPECT_EQ(late->XY().x, 0);
    EXPECT_LT(prompt->XY().x, -5);
    Wait(10);
    const float x = late->XY().x;
    EXPECT_GT(x, 20);
    // A whole number of laps fits into 26 seconds, so the car must be back at the same x. A fresh
    // wait on each lap would leave it elsewhere.
    Wait(26);
    EXPECT_NEAR(late->XY().x, x, 0.01f);
}

TEST_F(Behaviours, APondWithoutAnInsideGivesItsFirstMarker) {
    const Ref<Object> pond = Prop(R"(
Port_FishMoveRange: {range_Tfs: [A, B], lRangePoint: A, rRangePoint: B}
children: [{name: A, at: [1, 2]}, {name: B, at: [5, 6]}]
)");
    // The two markers are also the range's two edges, so none lies inside; the answer must still
    // be a usable point, here A at (1, 2).
    EXPECT_EQ(pond->Get<Port_FishMoveRange>()->GetNextPoint(), Vec2(1, 2));
}

TEST_F(Behaviours, ACountdownBorrowsFromTheHoursAndFinishesOnce) {
    const Ref<CountDown> countdown = Prop("CountDown: {}")->Get<CountDown>();
    int finished = 0;
    // Counts over both countdowns, so the first one, replaced early, must not report an end
    // either.
    countdown->onCountDownFinished.Add(countdown, [&] { ++finished; });
    countdown->GetCountTime(3600);
    Wait(1);
    // 3600 seconds less one is 0:59:59, which takes a borrow from the hours into both minutes and
    // seconds.
    EXPECT_EQ(std::tie(countdown->leftHours, countdown->leftMinutes, countdown->leftSeconds), std::tuple(0, 59, 59));
    countdown->GetCountTime(2);
    // Three seconds beyond the end, to catch a countdown that reports its finish again.
    Wait(5);
    EXPECT_EQ(finished, 1);
}

}  // namespace
