/*
 * Plays the examination equipment as a child would, by carrying characters and dragging knobs, and
 * reads the outcome from texts, rig clips and the chart's sprite. The Examination fixture holds
 * the shared readers and the step-off move; EyeSliders and WardDrip build on it and open their own
 * room in SetUp. Several tests depend on one character pushing another off a place, where the
 * leaving of the first and the arrival of the second fall together. Waits are tuned to the timing
 * of the drip and the repair, so changing those durations means changing the constants here.
 */
#include "core/record/save_read_info.h"
#include "core/sound/audio_manager.h"
#include "core/sound/sounds/specialists.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text.h"
#include "engine/rig/rig.h"
#include "hospital/ear_nose_throat/sliders.h"
#include "hospital/examination/measuring_platform.h"
#include "hospital/repair/wear.h"
#include "play/play_test.h"

namespace {

// The drip tests probe on both sides of kSettleSeconds: 0.8 s after the patient leaves nothing has
// changed yet, and at 1.1 s it has.
constexpr float kSettleSeconds = 1, kRepairSeconds = 3.2f;

class Examination : public PlayTest {
protected:
    std::string Reading(std::string_view text) { return Find<Text>(text)->text; }

    /// Lifts a character off and sets it down on the floor a little to the left.
    void StepOff(const std::string& who) { Carry(who, Find(who)->XY() + Vec2(-3.5f, -1)); }

    // A face is the name of the clip now playing on the rig of the character's head.
    std::string Face(const std::string& who) { return Find<Rig>(who + "/Head/SpineHead")->Current(); }
};

TEST_F(Examination, TheWeightFollowsFromTheHeight) {
    struct Case {
        int height, weight;
    };
    // All four pairs fit half of the height less 70, with the fraction dropped: 139 gives 34.5 and
    // so 34, the same as 138.
    for (const Case test : {Case{138, 34}, Case{139, 34}, Case{150, 40}, Case{183, 56}})
        EXPECT_EQ(CeLiangYi::WeightFor(test.height), test.weight) << test.height;
}

TEST_F(Examination, TheMeasuringPlatformGivesEachCharacterTheSameFiguresEachTime) {
    Enter("School", 1);
    Reveal("MeasuringPlatform");
    Bring("Mao", "MeasuringPlatform");
    ASSERT_TRUE(Find("Mao")->IsUnder(Find("MeasuringPlatform")));
    EXPECT_TRUE(Heard(Sound::showCharaInfo));
    const std::string height = Reading("Height"), weight = Reading("Weight");
    const int cm = std::stoi(height);
    EXPECT_GE(cm, 138);
    EXPECT_LE(cm, 183);
    EXPECT_EQ(weight, std::to_string(CeLiangYi::WeightFor(cm)));

    StepOff("Mao");
    EXPECT_EQ(Reading("Height"), "");
    EXPECT_EQ(Reading("Weight"), "");

    // Someone else steps on, then the first comes back and pushes them off.
    Bring("Tuzi", "MeasuringPlatform");
    // Kept for the end of the test, where Tuzi must get this same height after the room has been
    // left and entered again.
    const std::string other = Reading("Height");
    EXPECT_FALSE(other.empty());
    Carry("Mao", "MeasuringPlatform");
    ASSERT_TRUE(Find("Mao")->IsUnder(Find("MeasuringPlatform")));
    EXPECT_FALSE(Find("Tuzi")->IsUnder(Find("MeasuringPlatform")));
    // Mao's arrival and Tuzi's departure happen together, and departure normally blanks both
    // texts. The figures must end up as the newcomer's, whichever is handled first.
    EXPECT_EQ(Reading("Height"), height) << "the one pushed off does not clear the newcomer's figures";
    EXPECT_EQ(Reading("Weight"), weight);

    // Still the same after a trip to another room.
    StepOff("Mao");
    Enter("SelectRoom");
    Enter("School", 1);
    Reveal("MeasuringPlatform");
    Carry("Tuzi", "MeasuringPlatform");
    EXPECT_EQ(Reading("Height"), other);
}

TEST_F(Examination, EveryoneMeasuresBetween138And183Centimetres) {
    Enter("School", 1);
    Reveal("MeasuringPlatform");
    // Each newcomer pushes the one before off the platform.
    for (const std::string who : {"Houzi", "Niao", "Hema", "Gou", "Zhu", "Yang", "Baozi", "Banma", "Niu", "Songshu"}) {
        Bring(who, "MeasuringPlatform");
        ASSERT_TRUE(Find(who)->IsUnder(Find("MeasuringPlatform"))) << who;
        // std::stoi throws on an empty text, so a platform that shows nothing fails the test here
        // as well.
        const int cm = std::stoi(Reading("Height"));
        EXPECT_GE(cm, 138) << who;
        EXPECT_LE(cm, 183) << who;
        EXPECT_EQ(Reading("Weight"), std::to_string(CeLiangYi::WeightFor(cm))) << who;
    }
}

TEST_F(Examination, TheVaccinationChairShowsOneOfTwoFacesThatStays) {
    Enter("School", 1);
    Reveal("VaccinationChair");
    std::set<std::string> faces;
    Bring("Mao", Find("VaccinationChair")->XY() + Vec2(-3.5f, -1));
    for (int patient = 0; patient < 12; ++patient) {
        // Two patients are enough to close the chair, as the wear test below shows. Resetting the
        // count before each sitting keeps it open for all twelve.
        Find<XiuLi>("VaccinationChair")->ResumeCount();
        Carry("Mao", "VaccinationChair");
        ASSERT_TRUE(Find("Mao")->IsUnder(Find("VaccinationChair")));
        const std::string face = Face("Mao");
        faces.insert(face);
        if (patient == 0) {
            Wait(4);
            EXPECT_EQ(Face("Mao"), face) << "nothing takes the face away while it sits";
        }
        StepOff("Mao");
    }
    // The set folds repeats together, so this fails if a third face turns up or if one of the two
    // never appears in twelve sittings.
    EXPECT_EQ(faces, (std::set<std::string>{"jianyi", "bukaixin"}));
}

TEST_F(Examination, TwoPatientsWearTheVaccinationChairOutAndARobotMendsIt) {
    Enter("School", 1);
    Reveal("VaccinationChair");
    const Ref<Object> chair = Find("VaccinationChair");
    Carry("StarPlaster", "VaccinationChair");
    EXPECT_FALSE(Find("StarPlaster")->IsUnder(chair)) << "a toy neither sits nor wears it";
    for (const char* patient : {"Tuzi", "Mao"}) {
        Bring(patient, "VaccinationChair");
        StepOff(patient);
        // Gives the chair time to register the departure before the next patient comes or the
        // service tip is looked for.
        Wait(kSettleSeconds);
    }
    EXPECT_TRUE(IsShown("VaccinationChair/ServiceTip"));
    Carry("Mao", "VaccinationChair");
    EXPECT_FALSE(Find("Mao")->IsUnder(chair)) << "closed until it is mended";

    // The mending uses a robot from the record, so one is put in stock before the tip is tapped.
    Record().XiuLiRobotCount = 1;
    SaveRecord();
    Tap("VaccinationChair/ServiceTip");
    Tap("Use_Btn");
    Wait(kRepairSeconds);
    Carry("Mao", "VaccinationChair");
    EXPECT_TRUE(Find("Mao")->IsUnder(chair));
}

class EyeSliders : public Examination {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Enter("WuGuan");
        Reveal("EyeChair");
    }

    Ref<SpriteRenderer> Chart() { return Find<SpriteRenderer>("Viewer/Picture"); }
    float ChartScale() { return Chart()->object->LocalScale().x; }
    /// Slides a knob by `rise` units of its groove.
    void Slide(const std::string& knob, float rise) { Drag(knob, Find(knob)->XY() + Vec2(0, rise)); }
    // Local height, the same scale that ChangeMoHuCtrl::Ratio takes, whereas Slide moves the
    // finger in world units.
    float Height(const std::string& knob) { return Find(knob)->LocalPosition().y; }
};

TEST_F(EyeSliders, TheMistKnobBlursTheChartMoreTheHigherItStands) {
    EXPECT_NEAR(ChangeMoHuCtrl::Ratio(2.64f), 0, 1e-4f) << "no blur at this height";
    EXPECT_NEAR(ChangeMoHuCtrl::Ratio(4.1f), 4.42f, 0.01f) << "at the top of the groove";
    Slide("BlurKnob", 0.6f);
    EXPECT_TRUE(Heard(Sound::WgRoom_5));
    EXPECT_TRUE(Reported("五官科验光机调节按钮点击次数"));
    const float blur = Chart()->look.blur;
    EXPECT_GT(blur, 0);
    // Blur is the ratio at the knob's present height times the component's own factor, so the
    // check holds wherever in the groove the drag ended.
    EXPECT_FLOAT_EQ(blur, ChangeMoHuCtrl::Ratio(Height("BlurKnob")) * Find<ChangeMoHuCtrl>("BlurKnob")->blurPerRatio);
    Slide("BlurKnob", 0.5f);
    EXPECT_GT(Chart()->look.blur, blur);
    EXPECT_EQ(Chart()->maskInteraction, MaskInteraction::None);
    // A player may keep the name of its last sound, so a match counts only while its source is
    // still playing.
    EXPECT_FALSE(std::ranges::any_of(AudioManager::Instance()->SourceItems, [](const Ref<AudioSourceItem>& player) {
        return player->audioSource->IsPlaying() && player->audioname == "WgRoom_5";
    })) << "the knob's sound stops when it is let go";
}

TEST_F(EyeSliders, TheMagnifierEnlargesTheChartInsideTheScreen) {
    Slide("ZoomKnob", 0.2f);
    EXPECT_FLOAT_EQ(ChartScale(), 1) << "below 3 the chart keeps its size";
    EXPECT_EQ(Chart()->maskInteraction, MaskInteraction::Inside);
    Slide("ZoomKnob", 0.9f);
    // Above 3 the scale is the height less 2: 3.5 gives 1.5, and at 3 it is exactly 1, so the
    // chart does not jump as the knob crosses that point.
    EXPECT_FLOAT_EQ(ChartScale(), Height("ZoomKnob") - 2);
    EXPECT_GT(ChartScale(), 1.5f);
}

TEST_F(EyeSliders, TheKnobPressedLastSaysHowTheChartLooks) {
    Slide("BlurKnob", 1);
    Slide("ZoomKnob", 1);
    EXPECT_EQ(Chart()->look.blur, 0) << "the magnifier shows the chart sharp";
    EXPECT_GT(ChartScale(), 1);
    // A slide of zero presses and releases the knob where it stands. The press alone must hand the
    // chart back to the mist, undoing the magnifier's scale and mask.
    Slide("BlurKnob", 0);
    EXPECT_FLOAT_EQ(ChartScale(), 1) << "the mist shows it at its own size";
    EXPECT_EQ(Chart()->maskInteraction, MaskInteraction::None);
    EXPECT_GT(Chart()->look.blur, 0) << "as blurred as the mist knob stands";
}

TEST_F(EyeSliders, AKnobStaysInItsGroove) {
    for (const std::string knob : {"BlurKnob", "ZoomKnob"}) {
        SCOPED_TRACE(knob);
        const float start = Height(knob);
        Slide(knob, 2);
        EXPECT_LT(Height(knob), 4.1f);
        EXPECT_GT(Height(knob), 3.8f);
        // Taken with the knob already against the top, so exact equality is right: a further pull
        // must leave both values untouched.
        const float blur = Chart()->look.blur, scale = ChartScale();
        Slide(knob, 1);
        EXPECT_EQ(Chart()->look.blur, blur) << "a finger past the top changes nothing";
        EXPECT_EQ(ChartScale(), scale);
        Slide(knob, -3);
        // The knobs start close to the bottom of the groove, so even a pull of 3 downwards may
        // lower them by less than 0.1.
        EXPECT_GT(Height(knob), start - 0.1f);
    }
}

class WardDrip : public Examination {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Enter("DarkMagic");
        Reveal("Drip");
    }

    std::string Clip() { return Find<Rig>("Drip")->Current(); }
};

TEST_F(WardDrip, ItDripsWhileSomeoneLiesInTheBedAndSettlesASecondAfter) {
    Bring("Mao", "Bed");
    ASSERT_TRUE(Find("Mao")->IsUnder(Find("Bed")));
    EXPECT_EQ(Clip(), "dj");
    Wait(3);
    EXPECT_EQ(Clip(), "dj") << "it goes on dripping";
    Down("Mao");
    // The finger stays down until the end of the test, so Mao hangs clear of the bed while the
    // settle time runs; two frames let the departure register.
    WaitFrames(2);
    ASSERT_FALSE(Find("Mao")->IsUnder(Find("Bed")));
    Wait(kSettleSeconds - 0.2f);
    EXPECT_EQ(Clip(), "dj") << "a moment longer";
    Wait(0.3f);
    EXPECT_EQ(Clip(), "moren");
    Up();
}

TEST_F(WardDrip, ASecondPatientStartsItAtOnceAndTheFirstStillSettlesIt) {
    Bring("Tuzi", Find("Bed")->XY() + Vec2(4, -1));
    Bring("Mao", "Bed");
    // The newcomer pushes the first out of the bed in the same moment.
    Carry("Tuzi", "Bed");
    ASSERT_TRUE(Find("Tuzi")->IsUnder(Find("Bed")));
    // Mao's departure starts the one-second settle and Tuzi's arrival starts the dripping; the new
    // patient does not cancel the settle. So the clip turns to moren with Tuzi still in bed,
    // unlike the lone patient above, for whom it was still dripping after 3 s.
    EXPECT_EQ(Clip(), "dj");
    Wait(kSettleSeconds - 0.2f);
    EXPECT_EQ(Clip(), "dj");
    Wait(0.3f);
    EXPECT_EQ(Clip(), "moren") << "the settle that was due still comes";
}

}  // namespace
