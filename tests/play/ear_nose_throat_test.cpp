/*
 * Tries out the props of the ear, nose and throat room: hearing chair and sound box, eye test,
 * letter chart, glasses, tongue depressor and mask stand. Patients are carried in and out of the
 * chairs while the tests read positions, rig clips and the sound players. The hearing chair also
 * holds the tone that the sound box started, so buttons and knob are checked through it. Much
 * depends on timing: a chair stays closed while its parts move, and it wears out after two
 * patients.
 */
#include "characters/character.h"
#include "characters/dressing/headwear.h"
#include "core/record/save_read_info.h"
#include "core/sound/audio_manager.h"
#include "core/sound/sounds/shared.h"
#include "core/sound/sounds/specialists.h"
#include "engine/rig/rig.h"
#include "hospital/ear_nose_throat/eye_test.h"
#include "hospital/ear_nose_throat/hearing_chair.h"
#include "hospital/ear_nose_throat/tongue_depressor.h"
#include "hospital/repair/wear.h"
#include "play/play_test.h"

namespace {

// How long the tests allow for the chair's parts to travel and for a repair. If the movements in
// the room get slower, these have to follow.
constexpr float kMoveSeconds = 1, kRepairSeconds = 3.2f;

class EarNoseThroat : public PlayTest {
protected:
    void SetUp() override {
        // The base class sets up the game first, since entering a room needs it running.
        PlayTest::SetUp();
        Enter("WuGuan");
    }

    Ref<EarChair> HearingChair() { return Find<EarChair>("HearingChair"); }

    /// The tones of the sound box that sound now.
    int TonesPlaying() const {
        // Counts by the beginning of the name. WgRoom_2 to WgRoom_4, played by other props here,
        // match as well, so they count for as long as they sound.
        int playing = 0;
        for (const Ref<AudioSourceItem>& player : AudioManager::Instance()->SourceItems)
            if (player->audioSource->IsPlaying() && player->audioname.starts_with("WgRoom_")) ++playing;
        return playing;
    }

    // True while the sound is playing at this moment, in contrast to Heard, which also answers for
    // a sound that has already ended.
    bool Plays(std::string_view sound) const {
        return std::ranges::any_of(AudioManager::Instance()->SourceItems, [&](const Ref<AudioSourceItem>& player) {
            return player->audioSource->IsPlaying() && player->audioname == sound;
        });
    }

    // The goal is counted from where the patient is now, to the left and a little down, so the
    // same call works from either chair.
    void GetUp(const std::string& patient) { Carry(patient, Find(patient)->XY() + Vec2(-4.5f, -0.8f)); }
};

TEST_F(EarNoseThroat, TheHeadphonesComeDownOnAPatientAndTheChairOpensASecondAfterItLeaves) {
    Reveal("HearingChair");
    const Ref<EarChair> chair = HearingChair();
    // The resting height is noted before anyone sits down, to compare with after the patient has
    // left.
    const float up = Find("Headphones")->LocalPosition().y;
    Bring("Mao", "HearingChair");
    EXPECT_TRUE(Heard(Sound::WgRoom_4));
    Wait(kMoveSeconds + 0.1f);
    EXPECT_FLOAT_EQ(Find("Headphones")->LocalPosition().y, Find("HearingChair/Lowered")->LocalPosition().y);
    EXPECT_FLOAT_EQ(Find("Bellows")->LocalScale().y, 1);
    EXPECT_TRUE(Find<Rig>("HearingChair/Wheel")->Current().starts_with("dian"));

    Bring("Tuzi", "HearingChair");
    EXPECT_FALSE(Find("Tuzi")->IsUnder(chair->object)) << "one patient at a time";

    // The patient leaves halfway through the wheel's run, when a next step is still due. Two
    // seconds later the wheel must not have moved on.
    WaitUntil([&] { return Find<Rig>("HearingChair/Wheel")->Current() == "dian2"; });
    GetUp("Mao");
    EXPECT_EQ(Find<Rig>("HearingChair/Wheel")->Current(), "moren");
    Wait(2);
    EXPECT_EQ(Find<Rig>("HearingChair/Wheel")->Current(), "moren") << "no further dot lights";
    EXPECT_FLOAT_EQ(Find("Headphones")->LocalPosition().y, up);

    // The rabbit was refused earlier and stands near the chair. It is moved away first, so that
    // the next drop is a fresh attempt.
    GetUp("Tuzi");
    Bring("Tuzi", "HearingChair");
    EXPECT_TRUE(Find("Tuzi")->IsUnder(chair->object));
}

TEST_F(EarNoseThroat, APatientLeftInTheChairIsStillListeningOnTheWayBack) {
    Reveal("HearingChair");
    Bring("Mao", "HearingChair");
    Wait(kMoveSeconds);
    Enter("SelectRoom");
    Enter("WuGuan");
    Reveal("HearingChair");
    ASSERT_TRUE(Find("Mao")->IsUnder(HearingChair()->object));
    std::set<std::string> clips;
    // Gathers the clip names of 120 frames. A wheel that stands still gives one name, so two or
    // more prove that it turns after the room was entered again.
    for (int frame = 0; frame < 120; ++frame, WaitFrames(1)) clips.insert(Find<Rig>("HearingChair/Wheel")->Current());
    EXPECT_GE(clips.size(), 2u) << "its wheel turns on";
    EXPECT_FLOAT_EQ(Find("Headphones")->LocalPosition().y, Find("HearingChair/Lowered")->LocalPosition().y);
}

TEST_F(EarNoseThroat, AReturningPatientWaitsUntilTheHeadphonesAreUp) {
    Reveal("HearingChair");
    Bring("Mao", "HearingChair");
    Wait(kMoveSeconds);
    GetUp("Mao");
    // The quick drag brings the patient back while the headphones are still rising, which takes a
    // second, so the chair must turn it away.
    Drag("Mao", "HearingChair", 0.2f);
    EXPECT_FALSE(Find("Mao")->IsUnder(HearingChair()->object));
    Wait(kMoveSeconds);
    Drag("Mao", "HearingChair", 0.2f);
    EXPECT_TRUE(Find("Mao")->IsUnder(HearingChair()->object));
}

TEST_F(EarNoseThroat, TwoPatientsWearEachTestChairOutAndARobotMendsIt) {
    struct Case {
        std::string chair;
        Vec2 aside;  // Where a patient is set down beside it.
    };
    for (const Case& test : {Case{"HearingChair", {4, -0.8f}}, Case{"EyeChair", {-3.5f, -0.8f}}}) {
        SCOPED_TRACE(test.chair);
        const Ref<Object> chair = Find(test.chair);
        Reveal(test.chair);
        // Done before the patients come: if the toy counted as a visit, the chair would be worn
        // out one patient too early.
        Carry("Maraca", test.chair);
        EXPECT_FALSE(Find("Maraca")->IsUnder(chair)) << "a toy neither sits nor wears it";
        for (const char* patient : {"Tuzi", "Mao"}) {
            Bring(patient, test.chair);
            Wait(kMoveSeconds);
            Carry(patient, chair->XY() + test.aside);
            // A little longer than the movement, so that the chair is open again for the second
            // patient.
            Wait(kMoveSeconds + 0.2f);
        }
        EXPECT_TRUE(IsShown(test.chair + "/ServiceTip"));
        Carry("Mao", test.chair);
        EXPECT_FALSE(Find("Mao")->IsUnder(chair)) << "closed until it is mended";

        // Exactly one robot is put in the record before the tip is tapped, so that there is
        // something to use for the repair.
        Record().XiuLiRobotCount = 1;
        SaveRecord();
        Tap(test.chair + "/ServiceTip");
        Tap("Use_Btn");
        Wait(kRepairSeconds);
        Carry("Mao", test.chair);
        EXPECT_TRUE(Find("Mao")->IsUnder(chair));
        // The chair is emptied at the end, which leaves the cat free to be brought to the next
        // one.
        GetUp("Mao");
        Wait(kMoveSeconds + 0.2f);
    }
}

TEST_F(EarNoseThroat, EachButtonPlaysItsOwnToneAndOnlyOnePlaysAtATime) {
    Reveal("SoundBox");
    Tap("SoundBox/Red");
    EXPECT_TRUE(Plays("WgRoom_8"));
    Tap("SoundBox/Blue");
    // The two frames give the first tone time to stop. Counting at once could still find both
    // playing.
    WaitFrames(2);
    EXPECT_TRUE(Plays("WgRoom_9"));
    EXPECT_EQ(TonesPlaying(), 1);
    EXPECT_TRUE(Find<SpriteRenderer>("MiniBlue")->IsEnabled());
    EXPECT_FALSE(Find<SpriteRenderer>("MiniRed")->IsEnabled() || Find<SpriteRenderer>("MiniGreen")->IsEnabled());
    EXPECT_TRUE(Find<SpriteRenderer>("SoundBox/Blue")->IsEnabled());
    // The lit pictures of box and chair must change together: the button chosen before goes dark
    // as the new one lights.
    EXPECT_FALSE(Find<SpriteRenderer>("SoundBox/Red")->IsEnabled());
    EXPECT_TRUE(Reported("五官科听力测试机器的点击次数"));
}

TEST_F(EarNoseThroat, TheKnobSetsHowLoudTheTonesAre) {
    Reveal("SoundBox");
    const Ref<Object> knob = Find("Knob");
    Drag(knob, knob->XY() + Vec2(0, -0.6f));
    EXPECT_EQ(TonesPlaying(), 0) << "before any tone, the knob only sets the volume";
    // The loudness falls with the distance from the top of the groove: at a local height of -0.4
    // it is 1 - 0.4 = 0.6.
    const float quieter = 1 - std::abs(knob->LocalPosition().y);
    EXPECT_LT(quieter, 0.7f);
    Tap("SoundBox/Green");
    ASSERT_TRUE(HearingChair()->PlayingTone());
    EXPECT_FLOAT_EQ(HearingChair()->PlayingTone().Item()->audioSource->volume, quieter);

    // Kept to tell whether the tone after the drag is this same one or a new one with the same
    // sound.
    const SoundHandle tone = HearingChair()->PlayingTone();
    Drag(knob, knob->XY() + Vec2(0, 0.4f));
    const float louder = 1 - std::abs(knob->LocalPosition().y);
    EXPECT_GT(louder, quieter);
    ASSERT_TRUE(HearingChair()->PlayingTone()) << "the tone goes on, louder";
    EXPECT_TRUE(tone.IsPlaying()) << "and is the same tone, never started again at each step of the drag";
    EXPECT_FLOAT_EQ(HearingChair()->PlayingTone().Item()->audioSource->volume, louder);

    // Far more than the groove is long, so that the drag runs into its upper end and then into its
    // lower one. The lower one lies above -1, so the volume never reaches zero.
    Drag(knob, knob->XY() + Vec2(0, 3));
    EXPECT_LT(knob->LocalPosition().y, 0.0001f) << "never above where it started";
    Drag(knob, knob->XY() + Vec2(0, -3));
    EXPECT_GT(knob->LocalPosition().y, -1) << "nor down to the end of its groove";
}

TEST_F(EarNoseThroat, AToneThatHasEndedNeverSilencesTheSoundThatTookItsPlayer) {
    Reveal("SoundBox");
    // Lets the chair's tone end, then loops another sound on the very player that the tone had.
    const auto takeOverTheTone = [&] {
        // The player has to be fetched while the tone still sounds, since the handle no longer
        // counts as playing afterwards.
        const Ref<AudioSourceItem> player = HearingChair()->PlayingTone().Item();
        WaitUntil([&] { return !HearingChair()->PlayingTone(); });
        WaitFrames(4);  // A player rests a few frames before it is handed out again.
        std::vector<SoundHandle> fillers;
        // Starts loops until one of them lands on the watched player, seen by its changed name.
        // The player last had a button's tone, so the loop runs at least once and there is a last
        // filler to take.
        while (player->audioname != EnumName(Sound::WgRoom_3)) {
            if (fillers.size() > 64) throw PlayError("the tone's player is never used again");
            fillers.push_back(LoopSound(Sound::WgRoom_3));
        }
        const SoundHandle other = fillers.back();
        fillers.pop_back();
        // The other loops were needed just to use up the free players. Left running, they would
        // take part in the checks that follow.
        for (const SoundHandle& filler : fillers) filler.Stop();
        return other;
    };
    Tap("SoundBox/Yellow");
    const SoundHandle first = takeOverTheTone();
    Tap("SoundBox/Blue");
    WaitFrames(2);
    EXPECT_TRUE(first.IsPlaying(Sound::WgRoom_3)) << "the next tone stops only the chair's own";

    const SoundHandle second = takeOverTheTone();
    const Ref<Object> knob = Find("Knob");
    Drag(knob, knob->XY() + Vec2(0, -0.3f));
    ASSERT_TRUE(second.IsPlaying(Sound::WgRoom_3));
    // The knob still remembers the ended tone, but its player now belongs to another sound, whose
    // full volume must not change.
    EXPECT_FLOAT_EQ(second.Item()->audioSource->volume, 1) << "the knob sets the loudness of the chair's tone only";
    EXPECT_TRUE(Plays("WgRoom_9")) << "a step of the knob plays the chosen tone again";
}

TEST_F(EarNoseThroat, TheEyeTestDrawsBothPicturesAndItsPatientHoldsNothing) {
    Reveal("EyeChair");
    std::set<std::string> pictures;
    const auto picture = [&] { return Find<SpriteRenderer>("Viewer/Picture")->sprite.Name(); };
    Bring("Mao", "EyeChair");
    Give("round_glasses", "Mao/LArm/HitArmPoint");
    EXPECT_FALSE(Find("round_glasses")->IsUnder(Find("Mao"))) << "a patient at the eye test holds nothing";
    // The picture is drawn by chance. If both are equally likely, twelve patients all seeing the
    // same one happens once in 2048 runs.
    for (int patient = 0; patient < 12; ++patient) {
        pictures.insert(picture());
        GetUp("Mao");
        // Two patients wear the chair out.
        Find<XiuLi>("EyeChair")->ResumeCount();
        Carry("Mao", "EyeChair");
        ASSERT_TRUE(Find("Mao")->IsUnder(Find("EyeChair")));
    }
    EXPECT_EQ(pictures.size(), 2u);
    GetUp("Mao");
    // The same gift that was refused in the chair is accepted now, so the ban ends when the
    // patient gets up.
    Give("round_glasses", "Mao/LArm/HitArmPoint");
    EXPECT_TRUE(Find("round_glasses")->IsUnder(Find("Mao")));
}

TEST_F(EarNoseThroat, TheChartsTabsSwitchPanelsAndItsFrameRingsTheSymbolTapped) {
    Reveal("LetterChart");
    Tap("ETab");
    EXPECT_TRUE(Heard(Sound::WgRoom_3));
    EXPECT_TRUE(IsShown("EPanel/E1") && !IsShown("CPanel/C1"));
    Tap("CTab");
    EXPECT_TRUE(IsShown("CPanel/C1") && !IsShown("EPanel/E1"));
    Tap("CPanel/C5");
    const Ref<Object> frame = Find("LetterChart/Frame");
    EXPECT_EQ(frame->LocalPosition(), Find("CPanel/C5")->LocalPosition());
    // The frame's own scale is multiplied by a factor for the symbol: 1.667 * 0.9 is about 1.5
    // here, and 1.667 * 1.2 is about 2.0 for the first symbol.
    EXPECT_NEAR(frame->LocalScale().x, 1.667f * 0.9f, 1e-4f);
    Tap("CPanel/C1");
    EXPECT_NEAR(frame->LocalScale().x, 1.667f * 1.2f, 1e-4f) << "the big symbol has a big frame";
}

TEST_F(EarNoseThroat, GlassesPutBackOnTheirCushionChime) {
    Reveal("GlassesCushions");
    EXPECT_FALSE(Heard(Sound::WgRoom_2)) << "the glasses that lie there from the start";
    // The glasses are first laid elsewhere, so that the chime comes from putting them back and not
    // from their being there at the start.
    Carry("star_glasses", Find("GlassesCushions")->XY() + Vec2(0, -2));
    Carry("star_glasses", "MiddleCushion");
    EXPECT_TRUE(Heard(Sound::WgRoom_2));
    EXPECT_TRUE(Reported("五官科换眼镜的次数"));
}

TEST_F(EarNoseThroat, TheTongueDepressorHasAPatientSayAahEveryThreeSeconds) {
    Reveal("MaskCorner");
    Bring("Mao", Find("MaskStand")->XY() + Vec2(2.6f, 0));
    Wait(1);
    const Ref<Character> mao = Find<Character>("Mao");
    // The position of a character is at its feet, so the depressor is aimed 1.2 units higher.
    const Vec2 belly = mao->object->XY() + Vec2(0, 1.2f);
    Down("TongueDepressor");
    Move(belly);
    EXPECT_TRUE(Heard(Sound::NewAdd_5));
    EXPECT_EQ(mao->GetNowFace(), CharacterFace::hesuan);
    // Clears the sounds noted so far. Without this the first aah would be found again and counted
    // in the loop.
    TakeTrace();
    int aahs = 0;
    // Forty steps of 0.1 seconds make four seconds. Going left and right in turn keeps the
    // depressor moving without letting it drift off the patient.
    for (int step = 0; step < 40; ++step) {
        MoveBy({step % 2 ? 0.1f : -0.1f, 0}, 0.1f);
        if (Heard(Sound::NewAdd_5)) ++aahs, TakeTrace();
    }
    Up();
    EXPECT_EQ(aahs, 1) << "once more after three seconds, within four";
}

TEST_F(EarNoseThroat, AFaceMaskHangsOnTheStandAndTheNextPushesItOff) {
    Reveal("MaskCorner");
    const Ref<Object> stand = Find("MaskStand");
    const std::vector<Ref<TouShi>> masks = Find("MaskShelf")->GetAllInChildren<TouShi>();
    // The first two masks are taken by index below, so the number is checked before they are used.
    ASSERT_EQ(masks.size(), 3u);
    const Ref<Goods> first = masks[0], second = masks[1];
    Carry(first, stand);
    Wait(0.3f);
    EXPECT_TRUE(first->parentVessel == stand->Get<Vessel>());
    EXPECT_TRUE(Heard(Sound::huanKouZhao));
    Carry(second, stand);
    Wait(0.3f);
    EXPECT_TRUE(second->parentVessel == stand->Get<Vessel>());
    // The stand has room for one mask: hanging the second must release the first, and not stack or
    // refuse.
    EXPECT_FALSE(first->object->IsUnder(stand));

    Carry("round_glasses", stand);
    EXPECT_FALSE(Find("round_glasses")->IsUnder(stand)) << "it takes face masks only";
}

}  // namespace
