/*
 * Puts patients through the two scanners and the locker, and prints tickets from the registration
 * kiosk and coin box. A scan closes its machine and holds the patient for a fixed time, so the
 * tests measure positions beforehand, sample during the scan and compare once it is over. Wear is
 * counted per machine and kept in the record: two patients use it up and a robot restores it. The
 * registration tests find tickets among a machine's children, so a ticket has to be carried away
 * before it stops counting.
 */
#include "behaviours/coin_slot.h"
#include "core/cast_names.h"
#include "core/machine_names.h"
#include "core/record/save_read_info.h"
#include "core/sound/audio_manager.h"
#include "core/sound/sounds/content_only.h"
#include "core/sound/sounds/hospital.h"
#include "core/sound/sounds/specialists.h"
#include "engine/graphics/text.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "hospital/building/registration.h"
#include "hospital/repair/wear.h"
#include "play/play_test.h"

namespace {

constexpr float kMriScanSeconds = 11, kXrayScanSeconds = 10, kRepairSeconds = 3.2f;

class Scanners : public PlayTest {
protected:
    // Judged by the collider alone: a thing whose collider is disabled cannot be taken, however
    // visible it is.
    bool Touchable(std::string_view name) const { return Find(name)->Get<Collider>()->IsEnabled(); }
    // Any tint other than plain white counts as grey.
    bool IsGrey(std::string_view machine) const { return Find(machine)->Get<Renderer>()->color != Color::White(); }

    /// Mends a broken machine with a robot from the stock, by way of its service tip.
    void RepairWithARobot(const std::string& tip) {
        // One robot is put in stock first, as the repair draws on it. The wait at the end covers
        // the repair, so callers can check the mended machine at once.
        Record().XiuLiRobotCount = 1;
        Reveal(tip);
        Tap(tip);
        Tap("Use_Btn");
        Wait(kRepairSeconds);
    }
};

TEST_F(Scanners, TheMriHoldsItsPatientStillWhileItShowsReadingsAndThenLetsGo) {
    Enter("MagicShop");
    Reveal("MRI/Console/Screen2");
    // Read while the door is still open, to compare with its height during and after the scan.
    const float doorOpenY = Find("MRI/Door")->LocalPosition().y;
    Bring("Shizi", "MRI/Bed");
    Wait(0.3f);
    EXPECT_TRUE(Heard(Sound::redJingBao));
    EXPECT_FALSE(Touchable("Shizi")) << "a patient lies still in the tube";
    EXPECT_FALSE(Touchable("MRI/Bed")) << "nobody else is laid on it meanwhile";
    EXPECT_NEAR(Find("Shizi")->Angle(), 90, 1);
    EXPECT_TRUE(IsShown("MRI/Warning") && IsShown("MRI/RedLamp") && IsShown("MRI/BlueLight"));

    const Ref<Text> number = Find<Text>("MRI/Number");
    const Ref<SpriteRenderer> screen = Find<SpriteRenderer>("MRI/Console/Screen1/A");
    std::set<std::string> readings;
    // Starts above the bed's resting x of 4.52, so the first sample replaces it. The smallest
    // sample is then how far the bed went in, about 2.49.
    float deepest = 10;
    for (int second = 0; second < 9; ++second) {
        Wait(1);
        deepest = std::min(deepest, Find("MRI/Bed")->LocalPosition().x);
        readings.insert(number->text);
        // std::stoi throws if the text does not begin with a number, so a blank display fails the
        // test as well.
        const int reading = std::stoi(number->text);
        EXPECT_TRUE(reading >= 18 && reading <= 25) << reading;
    }
    EXPECT_TRUE(Heard(Sound::ctCheckMove));
    // Three different values among nine samples are enough, which leaves room for a reading to
    // repeat.
    EXPECT_GT(readings.size(), 2u) << "the readings change";
    EXPECT_LT(screen->color.a, 1) << "the screens have turned to other pictures";
    EXPECT_NEAR(deepest, 2.49f, 0.01f) << "the bed went into the tube";
    EXPECT_NE(Find("MRI/Door")->LocalPosition().y, doorOpenY);

    // With the 0.3 seconds at the start and the nine in the loop, this comes to 11.3, just past
    // the end of the scan.
    Wait(kMriScanSeconds - 9);
    EXPECT_TRUE(Touchable("Shizi") && Touchable("MRI/Bed"));
    EXPECT_FLOAT_EQ(Find("MRI/Door")->LocalPosition().y, doorOpenY);
    EXPECT_NEAR(Find("MRI/Bed")->LocalPosition().x, 4.52f, 0.01f);
    EXPECT_FALSE(IsShown("MRI/Warning") || IsShown("MRI/RedLamp") || IsShown("MRI/BlueLight"));
}

TEST_F(Scanners, AScanLeftHalfwayHasFinishedWhenTheChildComesBack) {
    Enter("MagicShop");
    Reveal("MRI/Console/Screen2");
    const float doorOpenY = Find("MRI/Door")->LocalPosition().y;
    Bring("Shizi", "MRI/Bed");
    Wait(2);
    Enter("SelectRoom");
    // The whole scan time passes in another room. On return the machine must be at rest at once,
    // as no wait comes before the checks.
    Wait(kMriScanSeconds);
    Enter("MagicShop");
    EXPECT_FLOAT_EQ(Find("MRI/Door")->LocalPosition().y, doorOpenY);
    EXPECT_NEAR(Find("MRI/Bed")->LocalPosition().x, 4.52f, 0.01f);
    EXPECT_FLOAT_EQ(Find("MRI/Spring")->LocalScale().y, 1);
    EXPECT_TRUE(Touchable("MRI/Bed"));
    EXPECT_FALSE(IsShown("MRI/Warning"));
}

TEST_F(Scanners, APatientTakenAlongMidScanComesOutOfTheTrayAtOnceInTheNextRoom) {
    for (const auto& [scanner, patient] : {std::pair{"MRI/Bed", "Shizi"}, std::pair{"XRay", "Houzi"}}) {
        SCOPED_TRACE(scanner);
        Enter("MagicShop");
        Bring(patient, scanner);
        Wait(1);
        Enter("DarkMagic");
        // The scan had disabled the patient's collider, and its normal end never came in that
        // room. The patient must still be fit to be taken out of the tray and seated here.
        EXPECT_NO_THROW(Bring(patient, "Armchair"));
    }
}

TEST_F(Scanners, TheMrisLateStopSparesTheSoundThatTookOverItsAlarmsPlayer) {
    Enter("MagicShop");
    Reveal("MRI/Console/Screen2");
    Bring("Shizi", "MRI/Bed");
    Wait(0.1f);
    const Ref<AudioManager> manager = AudioManager::Instance();
    Ref<AudioSourceItem> alarm;
    // The player is recognised by its clip's name while the alarm sounds, then held on to so that
    // it can be followed after the name is cleared.
    for (const Ref<AudioSourceItem>& player : manager->SourceItems) {
        if (player && player->audioname == "redJingBao") alarm = player;
    }
    ASSERT_TRUE(alarm);
    WaitUntil([&] { return alarm->audioname.empty(); });

    // Whatever plays next may take the alarm's player; keep going until something does.
    SoundHandle other;
    for (size_t tries = 0; tries <= manager->SourceItems.size() && other.Item() != alarm; ++tries) {
        other = LoopSound(Sound::huasa);
    }
    // Without this the last check would prove nothing: the new sound must be on the very player
    // that the alarm used.
    ASSERT_EQ(other.Item(), alarm);
    // Lets the scan run to its end. Its closing steps stop the alarm, and they must not silence
    // the player's new sound.
    Wait(kMriScanSeconds);
    EXPECT_TRUE(other.IsPlaying(Sound::huasa));
}

TEST_F(Scanners, TheXrayShowsEachPatientsOwnHeadAndBonesForTheLengthOfAScan) {
    Enter("MagicShop");
    Reveal("XRay");
    Bring("Tuzi", "XRay");
    // Waits for the scanner's sound and not for a fixed time, so the timings below count from the
    // start of the scan.
    WaitUntil([&] { return Heard(Sound::saoMiaoYi); }, 3);
    EXPECT_FALSE(Touchable("Tuzi") || Touchable("XRay"));
    EXPECT_TRUE(IsShown("XRay/GuGe") && IsShown("XRay/Head/GreenLight"));

    const Ref<Object> view = Find("XRay/GuGe/CharaView");
    ASSERT_TRUE(view);
    const Ref<Rig> head = view->Child("Head/SpineHead")->Get<Rig>();
    EXPECT_EQ(head->look.shade, Shade::Inverted);
    EXPECT_EQ(head->Current(), "moren");
    // Pairs each limb of the picture with the patient's own part. The sprites must be the same
    // ones, which shows that the bones belong to this patient and are not a common set.
    for (const auto& [limb, bones] :
         {std::pair{"LArm", "LArm/1tu_1"}, {"RArm", "RArm/1tu_3"}, {"RLeg", "RLeg/1tu_5"}, {"LLeg", "LLeg/1tu_4"}}) {
        const Ref<SpriteRenderer> picture = view->Child(limb)->Get<SpriteRenderer>();
        EXPECT_EQ(picture->sprite, Find("Tuzi")->Child(bones)->Get<SpriteRenderer>()->sprite) << limb;
        EXPECT_EQ(picture->look.shade, Shade::Inverted) << limb;
    }
    EXPECT_TRUE(view->Child("Body")->Get<SpriteRenderer>()->sprite);
    // The picture's height at the start; 5 seconds later it must be more than 2.5 higher.
    const float rest = Find("XRay/GuGe")->LocalPosition().y;
    Wait(kXrayScanSeconds / 2);
    EXPECT_GT(Find("XRay/GuGe")->LocalPosition().y, rest + 2.5f) << "the picture has risen into the light box";

    Wait(kXrayScanSeconds / 2 + 0.2f);
    // The reference was taken during the scan and tests false now, which means that the object was
    // destroyed and not just hidden.
    EXPECT_FALSE(view) << "the picture is gone after the scan";
    EXPECT_FALSE(IsShown("XRay/GuGe") || IsShown("XRay/Head/GreenLight"));
    EXPECT_TRUE(Touchable("Tuzi") && Touchable("XRay"));
}

TEST_F(Scanners, TheXrayLeavesASpecialVisitorUnscannedAndOpen) {
    Record().SpecialCharaLock[CharaNameEnum::Special_XueRen] = true;
    Enter("SelectRoom");
    Enter("MagicShop");
    Reveal("XRay");
    Bring("Special_XueRen", "XRay");
    Wait(1.5f);
    EXPECT_FALSE(Heard(Sound::saoMiaoYi));
    EXPECT_FALSE(IsShown("XRay/GuGe"));
    EXPECT_TRUE(Touchable("XRay"));
    // Still the full count of 2: a visitor who is not scanned causes no wear.
    EXPECT_EQ(Find<XiuLi>("XRay")->GetCount(), 2);
}

TEST_F(Scanners, BothScannersWearOutAfterTwoPatientsAndARobotMendsThem) {
    Enter("MagicShop");
    // The wear belongs to the machine, but the patient is laid on the target. For the MRI that is
    // its bed, while the X-ray is both.
    for (const auto& [machine, target, tip, scanSeconds] :
         {std::tuple{"MRI", "MRI/Bed", "MRI/Housing/ServiceTip", kMriScanSeconds},
          {"XRay", "XRay", "XRay/ServiceTip", kXrayScanSeconds}}) {
        SCOPED_TRACE(machine);
        Reveal(target);
        // Scans one patient and tells whether the target was still closed after the scan. This is
        // sampled before the patient is carried off, while the machine must not be grey yet. The
        // offset of -3 or 3 sets the two patients down on different sides.
        const auto scanAndTakeOff = [&](const char* patient, float x) {
            Bring(patient, target);
            Wait(scanSeconds + 1);
            EXPECT_FALSE(IsGrey(machine)) << "it turns grey once its last patient is off";
            const bool closed = !Touchable(target);
            Carry(patient, Find(machine)->XY() + Vec2(x, -1.5f));
            Wait(1);
            return closed;
        };
        EXPECT_FALSE(scanAndTakeOff("Houzi", -3)) << "worn, it still takes patients";
        EXPECT_TRUE(scanAndTakeOff("Mao", 3)) << "worn out, it stays closed after its scan";
        // Turned into a string view because the machine's name is a plain character pointer here,
        // and == would compare addresses and not letters.
        EXPECT_EQ(Record().XLCount[std::string_view(machine) == "MRI" ? XLEnum::XLWkHeCiBed : XLEnum::XLWkSaoMiaoYi],
                  0);
        EXPECT_TRUE(IsGrey(machine));
        EXPECT_TRUE(Heard(Sound::xiuliBroke));

        RepairWithARobot(tip);
        EXPECT_FALSE(IsGrey(machine));
        EXPECT_TRUE(Touchable(target)) << "mended, it takes patients again";
        EXPECT_EQ(Find<XiuLi>(machine)->GetCount(), 2);
    }
}

TEST_F(Scanners, TheLockerShutsOnWhoeverIsPutInsideAndATapOpensIt) {
    Enter("MagicShop");
    Reveal("Locker");
    EXPECT_TRUE(IsShown("Locker/Opened"));
    // Being put inside shuts the locker without a tap; the closed picture then takes the tap that
    // opens it again.
    Bring("Mao", "Locker/Stuff/Inside");
    Wait(0.5f);
    EXPECT_TRUE(IsShown("Locker/Closed"));
    EXPECT_TRUE(Heard(Sound::closeShelf));
    Tap("Locker/Closed");
    EXPECT_TRUE(IsShown("Locker/Opened"));
    Carry("Mao", Find("Locker")->XY() + Vec2(3, -1));
    Wait(1);
    // Taken out, the character must no longer be a child of the locker, or it would go on moving
    // and hiding with it.
    EXPECT_FALSE(Find("Mao")->IsUnder(Find("Locker")));
}

class Registration : public PlayTest {
protected:
    /// The tickets that a machine has printed, oldest first.
    std::vector<Ref<Goods>> Tickets(std::string_view machine) const {
        std::vector<Ref<Goods>> found;
        for (const Ref<Goods>& goods : Find(machine)->GetAllInChildren<Goods>()) {
            // The machine can hold other goods too, so tickets are picked out by the end of their
            // name.
            if (goods->Name().ends_with("Ticket")) found.push_back(goods);
        }
        return found;
    }
    // A ticket's name is this kind followed by "Ticket", which is how the tests match a print with
    // the display.
    std::string ShownKind(std::string_view machine) const { return Find<TicketPanelMachine>(machine)->CurDan->Name(); }
};

TEST_F(Registration, TheKioskPrintsTheKindItShowsAndATapOnItsScreenShowsTheNext) {
    Enter("School", 1);
    Reveal("RegistrationKiosk");
    EXPECT_EQ(ShownKind("RegistrationKiosk"), "Heart");
    Tap("RegistrationKiosk/PrintButton");
    Wait(0.2f);
    ASSERT_EQ(Tickets("RegistrationKiosk").size(), 1u);
    const Ref<Goods> first = Tickets("RegistrationKiosk")[0];
    EXPECT_EQ(first->Name(), "HeartTicket");
    EXPECT_FALSE(first->CanTouch()) << "it cannot be taken while it slides out";
    Tap("RegistrationKiosk/Panel");
    EXPECT_EQ(ShownKind("RegistrationKiosk"), "Heart") << "the screen rests for a moment after a print";

    // About 0.7 seconds after the print, the ticket has finished sliding and the screen takes taps
    // again.
    Wait(0.5f);
    EXPECT_TRUE(first->CanTouch());
    std::vector<std::string> shown;
    for (int tap = 0; tap < 3; ++tap) {
        Tap("RegistrationKiosk/Panel");
        shown.push_back(ShownKind("RegistrationKiosk"));
    }
    // The display goes round three kinds and comes back to Heart. One more tap then shows Tooth,
    // so both of the quick prints are tooth tickets and the list holds three with the first.
    EXPECT_EQ(shown, (std::vector<std::string>{"Tooth", "Paw", "Heart"})) << "its first child is never a kind";
    Tap("RegistrationKiosk/Panel");
    Tap("RegistrationKiosk/PrintButton");
    Tap("RegistrationKiosk/PrintButton");
    Wait(0.6f);
    ASSERT_EQ(Tickets("RegistrationKiosk").size(), 3u) << "quick taps print a ticket each";
    EXPECT_EQ(Tickets("RegistrationKiosk")[2]->Name(), "ToothTicket");

    const Ref<Goods> top = Tickets("RegistrationKiosk").back();
    Carry(top->object, Find("RegistrationKiosk")->XY() + Vec2(-2, -1));
    Wait(1);
    EXPECT_FALSE(top->object->IsUnder(Find("RegistrationKiosk"))) << "a printed ticket is carried like any toy";
}

TEST_F(Registration, TheCoinBoxPrintsATicketOfTheKindItDrawsForEachCoin) {
    Enter("School", 1);
    Reveal("RegistrationBox");
    const Ref<RmbVessel> slot = Find<RmbVessel>("RegistrationBox/CoinSlot");
    std::set<std::string> kinds;
    for (int coin = 0; coin < 6; ++coin) {
        Carry("CoinStool/CoinDish", slot->object);
        // Waits for the ticket itself and looks at the slot straight after, while it is still
        // resting; 0.6 seconds later it must accept coins again.
        WaitUntil([&] { return !Tickets("RegistrationBox").empty(); }, 3);
        EXPECT_FALSE(slot->this_Coll2D()->IsEnabled()) << "the slot rests after a print";
        const std::string kind = ShownKind("RegistrationBox");
        ASSERT_EQ(Tickets("RegistrationBox").size(), 1u);
        EXPECT_EQ(Tickets("RegistrationBox")[0]->Name(), kind + "Ticket");
        kinds.insert(kind);
        Wait(0.6f);
        EXPECT_TRUE(slot->this_Coll2D()->IsEnabled());
        // Clears the box for the next coin; a ticket left behind would satisfy the next wait at
        // once and spoil the count of one. The spots run from 1.5 to 3.5 left of the slot, so the
        // tickets do not pile up.
        Carry(Tickets("RegistrationBox")[0]->object, slot->object->XY() + Vec2(-1.5f - coin * 0.4f, -4.5f));
        Wait(0.5f);
    }
    // The kind is drawn, so no order is expected, only that six coins bring more than one kind.
    EXPECT_GT(kinds.size(), 1u);
}

}  // namespace
