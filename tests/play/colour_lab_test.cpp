/*
 * Plays the colour-mixing bench by touch: beakers are held under taps, poured into the instrument,
 * heated over the lamp and filled again at the spout. The fixture enters the room and keeps the
 * instrument, its helpers do the carrying, and the tests read the states, colours and sounds that
 * follow. A full run takes yiqiState from empty through startFull, shao and endFull back to empty,
 * so a pour has to be over before the lamp can start the heating. One test goes round the touches
 * and sets ColorIds itself to check the mix table.
 */
#include "hospital/surgery/colour_lab.h"
#include "characters/character.h"
#include "core/sound/sounds/content_only.h"
#include "core/sound/sounds/shared.h"
#include "engine/rig/rig.h"
#include "hospital/surgery/beaker.h"
#include "minigames/host.h"
#include "play/play_test.h"

namespace {

using enum YiQiState;

constexpr Color kRed = Color::Hex(0xE81313), kOrange = Color::Hex(0xFF8A00);
constexpr Color kMuddy = Color::Hex(0x4C1B4A);

// The four differences are summed, so the limit holds for the whole colour. With channels from 0
// to 1, two 8-bit steps (0.0078) still pass and three (0.0118) do not.
bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a) < 0.01f;
}

class ColourLab : public PlayTest {
protected:
    ColourLab() {
        Enter("MagicShop");
        Reveal("ColourLab");
        instrument = Find<Wk_YiQi>("Instrument");
    }

    Ref<WK_ShaoBei> Beaker(int number) const { return Find<WK_ShaoBei>("Beaker" + std::to_string(number)); }

    /// Picks a beaker up and holds it under a tap, passing below the others.
    void HoldUnder(int beaker, const std::string& tap) {
        // The touch stays down at the end, so the caller goes on with Move or lets go with Up.
        Down(Beaker(beaker));
        Move(Vec2(Find(tap)->XY().x, -1));
        Move(Find(tap)->XY() + Vec2(0, -0.2f));
    }

    /// Fills a beaker at a tap, then tips it into the funnel and lets it go there.
    void FillAndPour(int beaker, const std::string& tap) {
        HoldUnder(beaker, tap);
        Move("Inlet");
        Up();
        // Outlasts the pour, after which the beaker is empty and can be moved again.
        Wait(1);
    }

    /// A beaker carried low along the bench, below the taps, to the spout's place.
    void SetUnderSpout(int beaker) {
        Down(Beaker(beaker));
        Move(Find("ExitPlace")->XY() + Vec2(-3, 0.3f));
        Move("ExitPlace");
        Up();
        Wait(1);
    }

    Color Tint(std::string_view layer, std::string_view slot) const {
        return Find<Rig>(std::string("Instrument/") + std::string(layer))->SlotColor(slot);
    }

    // Found once and read again after the room was left and entered, so the tests count on the
    // same object staying alive.
    Ref<Wk_YiQi> instrument;
};

TEST_F(ColourLab, RedAndYellowMakeAnOrangePotionThoughTheRoomWasLeftWhileItHeated) {
    FillAndPour(1, "RedTap");
    EXPECT_TRUE(Heard(Sound::addCoffee));
    EXPECT_TRUE(Near(Tint("yeti_2", "Yeti_1"), kRed));  // the first pour shows its own colour in the flask
    EXPECT_TRUE(Beaker(1)->isEmpty);
    EXPECT_TRUE(Beaker(1)->canMove);
    FillAndPour(2, "YellowTap");
    // Red is 0 and yellow is 1, and the pair {0, 1} mixes to 2.
    EXPECT_EQ(instrument->ColorResultId, 2);
    EXPECT_TRUE(Near(Tint("yeti_2", "Yeti_1"), kOrange));

    Tap("Lamp");
    EXPECT_EQ(instrument->yiqiState, shao);
    EXPECT_TRUE(IsShown("Lamp/Flame"));
    Wait(1);
    EXPECT_TRUE(Heard(Sound::colorOrangeEffect));
    EXPECT_TRUE(Near(Find<Rig>("Instrument")->SlotColor("Yeti_1"), kOrange));
    Enter("SelectRoom");
    // The heating has to run to its end while another room is shown.
    Wait(14);
    Enter("MagicShop");
    EXPECT_EQ(instrument->yiqiState, endFull);
    EXPECT_FALSE(IsShown("Lamp/Flame"));

    SetUnderSpout(3);
    const Ref<WK_ShaoBei> potion = Beaker(3);
    EXPECT_FALSE(potion->isEmpty);
    EXPECT_EQ(potion->ColorId, 2);
    EXPECT_TRUE(Near(potion->spineObj->SlotColor("Yeti_6"), kOrange));
    EXPECT_TRUE(IsShown("Beaker3/point"));
    // The beaker holds its potion a second after it was let go, but the instrument turns empty a
    // little later.
    Wait(0.7f);
    EXPECT_EQ(instrument->yiqiState, empty);
}

TEST_F(ColourLab, ThreePoursGiveTheMuddyColourAndItsDrinkerRetches) {
    FillAndPour(1, "RedTap");
    FillAndPour(2, "YellowTap");
    FillAndPour(3, "BlueTap");
    EXPECT_EQ(instrument->ColorResultId, 8);
    EXPECT_TRUE(Near(Tint("yeti_2", "Yeti_1"), kMuddy));
    Tap("Lamp");
    Wait(1);
    // An effect would hang on the lamp as one more child.
    EXPECT_EQ(Find("Lamp")->ChildCount(), 2) << "the muddy mixture has no effect over the lamp";
    Wait(12);

    SetUnderSpout(3);
    ASSERT_EQ(Beaker(3)->ColorId, 8);
    Bring("Mao", Find("ColourLab")->XY() + Vec2(-1, -1));
    const auto mao = Find<Character>("Mao");
    // No Up before the mouth: the drinking must start from the touch alone, and the beaker is let
    // go at the very end.
    Down(Beaker(3));
    Move("Mao/Mouth");
    EXPECT_TRUE(Beaker(3)->isEmpty) << "drunk while it is still held";
    EXPECT_FALSE(Beaker(3)->CanEat);
    EXPECT_EQ(mao->GetNowFace(), CharacterFace::outu2);
    Wait(1.5f);
    EXPECT_TRUE(Find("Yue"));
    Up();
}

TEST_F(ColourLab, ADrinkFromATapShowsItsColoursEffectAtTheMouth) {
    Tap("RedTap");
    EXPECT_TRUE(IsShown("RedTap/Colordrops"));
    Tap("RedTap");
    EXPECT_FALSE(IsShown("RedTap/Colordrops"));

    HoldUnder(2, "BlueTap");
    EXPECT_FALSE(IsShown("Beaker2/point"));  // only a potion from the instrument sparkles
    // Still the same touch, so the beaker goes from tap to tap already full of blue, id 3.
    Move(Find("GreenTap")->XY() + Vec2(0, -0.2f));
    EXPECT_EQ(Beaker(2)->ColorId, 3) << "a full beaker keeps its liquid under another tap";
    Up();
    Wait(1);
    Bring("Tuzi", Find("ColourLab")->XY() + Vec2(-1, -1));
    // Drops the sounds of the filling, so that those checked below come from the drink.
    TakeTrace();
    Give(Beaker(2), "Tuzi/Mouth");
    Wait(0.2f);
    EXPECT_TRUE(Heard(Sound::drink));
    EXPECT_TRUE(Heard(Sound::colorBlueEffect));
}

TEST_F(ColourLab, TheTreatmentGameOpenedDuringAPourOrTheHeatingLeavesNothingStuck) {
    const auto openArmGame = [] { MiniGameCtrl::Instance()->ShowGame(MiniGameCtrl::kArm, "Mao"); };
    // Waits for the lab to go before it counts the seconds, so they are all spent inside the game,
    // and returns once the lab is back.
    const auto playArmGame = [this](float seconds) {
        WaitUntil([this] { return !IsShown("ColourLab"); });
        Wait(seconds);
        Tap("Layer/Interface/Back");
        WaitUntil([this] { return IsShown("ColourLab"); });
    };
    HoldUnder(1, "RedTap");
    Move(Find("Inlet")->XY() + Vec2(-1.5f, 0.3f));
    openArmGame();  // the room goes in a little more than half a second, before the pour is over
    // A quick move, so that the pour has begun by the time the lab is hidden.
    Move("Inlet", 0.1f);
    EXPECT_EQ(instrument->yiqiState2, entering);
    Up();
    playArmGame(1);
    // The pour that was cut off by the game must still reach its end and give the beaker back.
    EXPECT_EQ(instrument->yiqiState2, enterend);
    EXPECT_EQ(instrument->yiqiState, startFull);
    EXPECT_TRUE(Beaker(1)->isEmpty);
    EXPECT_TRUE(Beaker(1)->canMove);
    EXPECT_TRUE(Beaker(1)->isUpHitAllVessel);

    Tap("Lamp");
    ASSERT_EQ(instrument->yiqiState, shao);
    openArmGame();
    playArmGame(13);
    EXPECT_EQ(instrument->yiqiState, endFull);
}

TEST_F(ColourLab, TheLampLightsOnlyForAFinishedPourAndHeatingCannotPutItOut) {
    TakeTrace();
    Tap("Lamp");
    Wait(0.1f);
    // The lamp rests at 1.65, is above 1.7 a tenth of a second after the tap and is back at rest
    // by half a second.
    EXPECT_GT(Find("Lamp")->LocalScale().x, 1.7f) << "the lamp swells at a tap";
    Wait(0.4f);
    EXPECT_FLOAT_EQ(Find("Lamp")->LocalScale().x, 1.65f);
    EXPECT_TRUE(TakeTrace().sounds.empty()) << "the lamp has no click of its own";
    EXPECT_FALSE(IsShown("Lamp/Flame"));
    EXPECT_EQ(instrument->yiqiState, empty);

    SetUnderSpout(3);  // not ready yet: it stays empty
    EXPECT_TRUE(Beaker(3)->isEmpty);

    FillAndPour(1, "GreenTap");
    EXPECT_TRUE(IsShown("Lamp/LampHint"));
    Tap("Lamp");  // the first tap turned the lamp "on" while nothing was there, so this one turns it back
    Wait(0.5f);
    EXPECT_EQ(instrument->yiqiState, startFull);
    Tap("Lamp");
    Wait(0.5f);
    EXPECT_EQ(instrument->yiqiState, shao);
    EXPECT_FALSE(IsShown("Lamp/LampHint"));
    Tap("Lamp");
    Wait(0.5f);
    EXPECT_TRUE(IsShown("Lamp/Flame"));

    FillAndPour(2, "RedTap");  // nothing is poured while it heats
    // The refused beaker keeps its red, and ColorIds still holds just the green.
    EXPECT_FALSE(Beaker(2)->isEmpty);
    EXPECT_EQ(Count(instrument->ColorIds), 1);

    Wait(13);
    // Beaker 3 has stood there since it was set down too early. Green poured alone keeps its own
    // id, 5.
    Tap("Outlet");  // the beaker waiting under the spout takes the potion
    EXPECT_EQ(Beaker(3)->ColorId, 5);
}

TEST_F(ColourLab, TheMixTableGivesEachPairOneColourWhicheverComesFirst) {
    // Order must not matter for a pair: {0, 1} and {1, 0} both give 2. Mixing on with 4 ends in 8,
    // as do green with red and three pours together. A lone 2 keeps its id but gets black, as 2 is
    // otherwise reached by mixing.
    const struct {
        std::vector<int> poured;
        int id;
        Color colour;
    } cases[] = {
        {{3}, 3, Color::Hex(0x00BBFF)},
        {{0, 1}, 2, kOrange},
        {{1, 0}, 2, kOrange},
        {{0, 3}, 4, Color::Hex(0x820ED6)},
        {{3, 1}, 5, Color::Hex(0x00B02E)},
        {{5, 1}, 6, Color::Hex(0x9ACD32)},
        {{3, 5}, 7, Color::Hex(0x00B8A0)},
        {{0, 4}, 8, kMuddy},
        {{5, 0}, 8, kMuddy},
        {{1, 4}, 8, kMuddy},
        {{4, 3}, 8, kMuddy},
        {{4, 5}, 8, kMuddy},
        {{0, 1, 3}, 8, kMuddy},
        {{2}, 2, Color::Black()},
    };
    for (const auto& mix : cases) {
        // Each round replaces the whole list, so nothing of the mix before is carried over.
        instrument->ColorIds = mix.poured;
        instrument->SetColorResult();
        EXPECT_EQ(instrument->ColorResultId, mix.id) << testing::PrintToString(mix.poured);
        EXPECT_TRUE(Near(instrument->ColorResultVal, mix.colour)) << testing::PrintToString(mix.poured);
    }
}

TEST_F(ColourLab, ABinnedBeakerComesBackEmpty) {
    HoldUnder(1, "RedTap");
    Up();
    Wait(1);
    Carry(Beaker(1), "Bin");
    Wait(3);
    EXPECT_TRUE(Beaker(1)->isEmpty);
    EXPECT_FALSE(Beaker(1)->CanEat);
    // Near counts alpha too, so liquid left visible in white would differ by 1 and fail.
    EXPECT_TRUE(Near(Beaker(1)->spineObj->SlotColor("Yeti_6"), Color(1, 1, 1, 0)));
}

}  // namespace
