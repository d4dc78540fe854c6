/*
 * Plays the props that stand about the building: the well, the ticket machine, the start spots,
 * the black horse, the shell radio, the aquarium's murmur and what hangs over the roof. Each test
 * enters a floor with the first visit already marked as done, brings its prop into reach and taps
 * it, then reads the prop's own fields, its position or the sounds that play. Many checks rest on
 * timing, so the waits are fitted to the length of the animations, with a little room on both
 * sides.
 */
#include <fmt/format.h>

#include <algorithm>

#include "behaviours/building_tap_props.h"
#include "behaviours/tap_clips.h"
#include "characters/tray/tray.h"
#include "core/record/save_read_info.h"
#include "core/sound/audio_manager.h"
#include "engine/graphics/camera.h"
#include "hospital/building/start_spot.h"
#include "hospital/building/ticket_machine.h"
#include "hospital/building/well.h"
#include "interaction/goods.h"
#include "interaction/vessel.h"
#include "play/play_test.h"

namespace {

class BuildingPlayProps : public PlayTest {
protected:
    // The flag has to be cleared before entering: a first visit starts a tour of the floors, which
    // takes the buttons away and ends on the roof.
    void EnterFloor(int floor) {
        Record().FirstEnterSchool = false;
        Enter("School", floor);
    }

    static int Playing(std::string_view sound) {
        // Counts players instead of asking whether one plays, so that a sound started twice over
        // shows up as 2.
        return int(
            std::ranges::count_if(AudioManager::Instance()->SourceItems, [&](const Ref<AudioSourceItem>& player) {
                return player->audioSource->IsPlaying() && player->audioname == sound;
            }));
    }
};

TEST_F(BuildingPlayProps, TheWellBringsUpItsFirstToyThenTheOthersInTurnOnceTheFirstIsTaken) {
    EnterFloor(4);
    Reveal("Well");
    const Ref<St_Well> well = Find<St_Well>("Well");
    const Ref<Object> bucket = Find("Well/Shaft/Bucket");
    // Up takes 1.46 s, down 1.83 s, the crank turning its own way each time.
    const auto wind = [&](float bucketY) {
        // Comparing floats exactly works here because callers pass the well's own bucketUpY or
        // bucketDownY, not a computed height.
        const bool up = bucketY == well->bucketUpY;
        const float seconds = up ? 1.46f : 1.83f;
        Tap("Well");
        EXPECT_EQ(Find<Rig>("Well")->Current(), up ? "dj" : "dj_hui");
        Tap("Well");           // not taken while it turns
        // Going up, this waits 1.16 s and finds the bucket still moving; 0.4 s more makes 1.56 s,
        // just past the 1.46 s the way takes. Going down it is 1.53 s, then 1.93 s against 1.83 s.
        Wait(seconds - 0.3f);  // the two taps took a few frames of their own
        EXPECT_GT(std::abs(bucket->LocalPosition().y - bucketY), 0.05f) << "still on its way";
        Wait(0.4f);
        EXPECT_NEAR(bucket->LocalPosition().y, bucketY, 0.01f);
        Wait(0.3f);
    };

    EXPECT_NEAR(bucket->LocalPosition().y, well->bucketDownY, 0.01f);
    wind(well->bucketUpY);
    EXPECT_TRUE(Heard("baiYeChuang"));
    EXPECT_EQ(well->currentToy->Name(), "Frog");
    Tap("Well");
    Wait(2);
    EXPECT_NEAR(bucket->LocalPosition().y, well->bucketUpY, 0.01f) << "the first toy holds the well until it is taken";

    Tap("Frog");
    Wait(1);
    // After the frog the other three come round in a ring, so the fourth and fifth windings bring
    // the shell and the ball again.
    for (const std::string_view toy : {"Shell", "Ball", "Fish", "Shell", "Ball"}) {
        // Kept before winding, since currentToy is a different toy once the bucket has come up
        // again.
        const Ref<Object> left = well->currentToy->object;
        wind(well->bucketDownY);
        // On the first pass the toy left behind is the frog, which was tapped out of the bucket
        // and so must not go down with it.
        if (left->Name() != "Frog") {
            EXPECT_FALSE(left->IsActive()) << "a toy left in the bucket goes down for good";
        }
        wind(well->bucketUpY);
        EXPECT_EQ(well->currentToy->Name(), toy);
        EXPECT_TRUE(well->currentToy->CanTouch());
    }
    EXPECT_TRUE(Find("Frog")->IsShown()) << "the first toy stays wherever it was put";
}

TEST_F(BuildingPlayProps, TheTicketMachineGivesNoMoreThanItsCountUntilATicketIsTakenOrThrownAway) {
    EnterFloor(1);
    const Ref<St_TicketCreate> machine =
        Spawn("building/lobby/ticket_machine", Find("TicketMachine")->XY() + Vec2(-1.6f, -1.2f))
            ->Get<St_TicketCreate>();
    // Set before the first wait, so that the second ticket already reaches the limit.
    machine->maxCount = 2;
    // Starts at a number the checks below do not expect, so a 0 or 1 must have come from the
    // listener.
    int left = -1;
    machine->onChangePaperCount.Add(machine, [&](int count) { left = count; });
    Reveal(machine->object);
    Wait(0.6f);
    const Ref<Object> first = machine->createdPaper;
    ASSERT_TRUE(first);

    Tap(machine->object);
    Wait(0.6f);
    EXPECT_EQ(machine->createdCount, 2);
    Tap(machine->object);
    EXPECT_EQ(machine->createdCount, 2);
    EXPECT_EQ(left, 0) << "a tap with all tickets out still tells how many are left";

    // Throwing one of the two tickets away gives its place back: created goes from 2 to 1, and
    // left becomes 2 - 1 = 1.
    first->Get<Goods>()->onInTrash();
    EXPECT_EQ(machine->createdCount, 1);
    EXPECT_EQ(left, 1);
    Wait(0.6f);
    EXPECT_EQ(machine->createdCount, 1) << "a ticket thrown away brings no new one by itself";

    // A bare press and release is enough to take the ticket that waits in the machine. It still
    // counts as out, so the next one raises the count from 1 to 2.
    Down(machine->createdPaper);
    Up();
    EXPECT_EQ(machine->createdCount, 2) << "taking a ticket brings the next";
}

TEST_F(BuildingPlayProps, ATicketTiedToASecondMachineTellsOnlyThatOne) {
    EnterFloor(1);
    const Ref<St_TicketCreate> lobby = Find<St_TicketCreate>("TicketMachine");
    const Ref<St_TicketCreate> other =
        Spawn("building/lobby/ticket_machine", lobby->object->XY() + Vec2(-1.6f, -1.2f))->Get<St_TicketCreate>();
    // By now each machine has put out one ticket. Tied to the other machine, the lobby's ticket
    // lowers that one's count from 1 to 0 and leaves the lobby's at 1.
    Wait(0.6f);
    const Ref<Object> ticket = lobby->createdPaper;
    ticket->Get<ToiletPaperItem>()->Init(other, true);

    ticket->Get<Goods>()->onInTrash();
    EXPECT_EQ(lobby->createdCount, 1);
    EXPECT_EQ(other->createdCount, 0);
}

TEST_F(BuildingPlayProps, TheLobbysStartSpotsSeatTheirCharactersAndOneForSomebodyOutWaits) {
    EnterFloor(1);
    Wait(0.5f);
    EXPECT_EQ(Find<Goods>("NewChara24")->parentVessel, Find<Vessel>("Sofa/RightSeat"));
    EXPECT_EQ(Find<Goods>("Lang")->parentVessel, Find<Vessel>("Wheelchair"));
    EXPECT_TRUE(Scene::FindAll<St_CharaPoint_Def>().empty()) << "a spot that has brought its character is gone";

    Bring("Mao", Find("Sofa")->XY() + Vec2(-3, -1.2f));
    Wait(1);
    // Read after the character has had a second to settle, so that any later difference would be
    // the spot's doing.
    const Vec3 standing = Find("Mao")->Position();
    Spawn("building/start_spot", Find("Wheelchair")->XY() + Vec2(2, 0));
    // One frame past the moment at which a spot acts; checking earlier would pass even if the spot
    // were about to move the character.
    WaitFrames(St_CharaPoint_Def::kFramesBeforeArrival + 1);
    EXPECT_EQ(Find("Mao")->Position(), standing);
    EXPECT_EQ(Scene::FindAll<St_CharaPoint_Def>().size(), 1u) << "a spot for somebody already out stays";
}

TEST_F(BuildingPlayProps, TheBlackHorseCarriesItsRiderAsItWalks) {
    EnterFloor(2);
    Reveal("BlackHorse");
    Bring("Mao", "BlackHorse/Saddle");
    Wait(1);
    Tap("BlackHorse");
    const float startX = Find("Mao")->Position().x;
    const bool facingRight = Find("Mao")->WorldScale().x > 0;
    float lowest = 1e9f, highest = -1e9f, furthest = 0;
    bool turnedAbout = false;
    // Sampled frame by frame, because the bobbing and the turn happen along the way and could not
    // be told from the first and last positions alone.
    for (int frame = 0; frame < 150; ++frame) {
        WaitFrames(1);
        const Vec3 at = Find("Mao")->Position();
        lowest = std::min(lowest, at.y), highest = std::max(highest, at.y);
        furthest = std::max(furthest, std::abs(at.x - startX));
        // The sign of the world scale tells which way the rider faces; a turn once seen is kept,
        // even if the rider turns back later.
        turnedAbout |= (Find("Mao")->WorldScale().x > 0) != facingRight;
    }
    EXPECT_GT(highest - lowest, 0.04f) << "the rider bobs with the horse's back";
    EXPECT_GT(furthest, 0.5f) << "the horse walks along the floor, the rider with it";
    EXPECT_TRUE(turnedAbout) << "the rider turns about with the horse at the end of its walk";

    Carry("Mao", Find("BlackHorse")->XY() + Vec2(-4, -1));
    Wait(1);
    const float saddle = Find("BlackHorse/Saddle")->Position().y;
    Wait(0.4f);
    EXPECT_EQ(Find("BlackHorse/Saddle")->Position().y, saddle) << "an empty saddle is left alone";

    Tap("BlackHorse");
    Wait(0.1f);
    EXPECT_EQ(Find<Rig>("BlackHorse")->Current(), "hd");
}

TEST_F(BuildingPlayProps, TheShellRadioCutsItsLastSongShortForTheNext) {
    EnterFloor(2);
    Reveal("ShellRadio");
    const Ref<St_ClickPlaySound> radio = Find<St_ClickPlaySound>("ShellRadio");
    radio->loopFlag = true;
    // Adds up the players over all the radio's sounds: a song left running beside the new one
    // would make it 2.
    const auto playing = [&] {
        int all = 0;
        for (const SoundType sound : radio->soundTypes) all += Playing(EnumName(sound));
        return all;
    };
    for (int tap = 0; tap < 4; ++tap) {
        Tap("ShellRadio");
        Wait(0.2f);
        EXPECT_EQ(playing(), 1);
        EXPECT_TRUE(radio->player.IsPlaying(radio->soundTypes[radio->lastIndex]));
    }
}

TEST_F(BuildingPlayProps, TheAquariumGurglesWhileItsFloorIsShown) {
    EnterFloor(2);
    Wait(0.2f);
    EXPECT_EQ(Playing("waterPool"), 1);
    const Ref<Object> murmur = Find("SeaMurmur");
    // Hiding the object stands in for leaving the floor; shown again, it must start one player,
    // not a second beside the first.
    murmur->SetActive(false);
    Wait(0.1f);
    EXPECT_EQ(Playing("waterPool"), 0);
    murmur->SetActive(true);
    Wait(0.1f);
    EXPECT_EQ(Playing("waterPool"), 1);
}

// The open tray lowers the view, and the rain clouds and the hot-air balloons hang high over the roof: each must still
// show whole and answer a tap, on every screen from 4:3 to 20:9.
TEST_F(BuildingPlayProps, WhatHangsHighOverTheRoofShowsWholeAndAnswersATapWithTheTrayOpenOrShut) {
    struct High {
        const char* name;
        const char* sound;
        int count;
    };
    for (const int width : {1440, 1920, 2400}) {
        // Each width starts the game afresh, so the floor has to be entered again. 1440 by 1080 is
        // 4:3, 1920 is 16:9 and 2400 is 20:9.
        Launch({.screen = {width, 1080}});
        EnterFloor(4);
        // Shut comes first: the game starts with the tray shut, and a single tap then opens it for
        // the second pass.
        for (const bool trayOpen : {false, true}) {
            if (trayOpen) Tap("Open_Btn");
            Wait(1);
            ASSERT_EQ(BanShi::Instance()->isBanShiOpen, trayOpen);
            for (const High& high :
                 {High{"RainCloud", "linYu", 4}, High{"HotAirBalloon", "zhu", 2}, High{"Weathercock", "niao", 1}}) {
                int found = 0;
                for (const Ref<Collider>& thing : Scene::FindAll<Collider>()) {
                    if (thing->object->name != high.name || !thing->object->IsShown()) continue;
                    ++found;
                    const std::string where = fmt::format("{} at x {:.1f}, {} wide, tray {}", high.name,
                                                          thing->object->XY().x, width, trayOpen ? "open" : "shut");
                    Reveal(thing->object);
                    // Read after Reveal, as bringing the thing into reach can move the view.
                    const Rect view = Camera::Main()->View();
                    // Both the area that takes the tap and the drawn one have to fit; a rectangle
                    // whose two corners are in view is in view as a whole.
                    for (const Rect area : {thing->Bounds(), thing->Get<Rig>()->Bounds()}) {
                        EXPECT_TRUE(view.Contains(area.min) && view.Contains(area.max))
                            << where << " reaches " << area.min.y << " to " << area.max.y << " of a view from "
                            << view.min.y << " to " << view.max.y;
                    }
                    // Without this the sound of the thing tapped before would still count as
                    // heard, and a silent one would pass.
                    TakeTrace();
                    Tap(thing->object);
                    EXPECT_TRUE(Heard(high.sound)) << where;
                    // A cloud rains until it is tapped again.
                    if (const auto cloud = thing->Get<ClickSwitchSpine>()) {
                        Tap(thing->object);
                        EXPECT_FALSE(cloud->isOpened) << where;
                    }
                }
                // Keeps the checks above from passing on nothing, should a name match no collider
                // or a thing be hidden.
                EXPECT_EQ(found, high.count) << high.name;
            }
        }
    }
}

}  // namespace
