/*
 * Plays the tarot table from laying cards on a spread, through the turning of their faces and the
 * fortune, to their return to the deck. SetUp looks the five cards up by path once, and later
 * steps reach them through these references, whatever object they hang under by then. The waits
 * within a test add up to one timeline, so changing one of them moves the moments that the later
 * checks look at.
 */
#include <algorithm>
#include <set>

#include "engine/graphics/sprite_renderer.h"
#include "engine/rig/rig.h"
#include "interaction/goods.h"
#include "play/play_test.h"
#include "quest/dark_magic/tarot_table.h"

namespace {

class TarotTable : public PlayTest {
protected:
    void SetUp() override {
        Enter("DarkMagic");
        Reveal("TarotTable");
        for (int card = 0; card < 5; ++card) cards_.push_back(Find<Goods>("TarotTable/Card" + std::to_string(card)));
    }

    Ref<DM_TarotProjection> Table() { return Find<DM_TarotProjection>("TarotTable"); }
    Ref<Goods> Card(int index) { return cards_[size_t(index)]; }
    // Place(3, 0) finds Spread3/Place0 under the table; a spread of three is full with cards on
    // places 0 to 2.
    Ref<DM_TarotVessel> Place(int spread, int index) {
        const std::string path = "Spread" + std::to_string(spread) + "/Place" + std::to_string(index);
        return Table()->object->Child(path)->Get<DM_TarotVessel>();
    }
    std::string Face(int card) { return Card(card)->Get<SpriteRenderer>()->sprite.Name(); }
    bool FaceDown(int card) { return Face(card) == "ward/magic/tarot#card_back"; }
    // Both conditions count: a card that is still hidden on its way back is not in the deck yet,
    // which lets the tests time each return.
    bool InDeck(int card) { return Card(card)->object->Parent() == Table()->object && Card(card)->object->IsShown(); }

    // Returns once the place holds the card and the card has come to rest, for which it allows 2
    // s.
    void Lay(int card, int spread, int place) {
        Drag(Card(card), Place(spread, place)->object->XY() + Vec2{0, 0.5f});
        WaitUntil([&] { return Place(spread, place)->HoldsCard() && !Card(card)->IsSettling(); }, 2);
    }
    /// Taps the table's cloth, below the cards.
    void TapTable() { Tap(Table()->object->XY() + Vec2{0, 0.7f}); }

    std::vector<Ref<Goods>> cards_;
};

TEST_F(TarotTable, AFullSpreadTurnsItsCardsToFacesThenShowsAFortuneAndSendsThemBack) {
    Tap("Candle3");
    Wait(1.2f);
    Lay(0, 3, 0);
    // The table takes no tap before its first fortune: the card stays where it was laid.
    TapTable();
    Wait(2.5f);
    EXPECT_TRUE(Place(3, 0)->HoldsCard());
    EXPECT_TRUE(IsShown("Spread3"));
    EXPECT_FALSE(IsShown("Spread2"));
    EXPECT_FALSE(IsShown("Spread4"));
    EXPECT_NEAR(Find("CandleFire")->Position().x, Find("Candle3")->Position().x, 0.01f) << "the flame moved";

    Lay(1, 3, 1);
    // Longer than the 1 + 0.4 = 1.4 s within which the cards of a full spread have turned.
    Wait(1.5f);
    EXPECT_TRUE(FaceDown(0) && FaceDown(1)) << "two cards of three turn nothing over";

    Lay(2, 3, 2);
    // Each card turns after up to a second, and takes 0.4 s.
    EXPECT_TRUE(Within(1.45f, [&] { return !FaceDown(0) && !FaceDown(1) && !FaceDown(2); }));
    // The set drops repeats, so two cards with the same face would bring its size down to 2.
    const std::set<std::string> faces{Face(0), Face(1), Face(2)};
    EXPECT_EQ(faces.size(), 3u) << "no face comes twice before all have come";
    EXPECT_TRUE(
        std::ranges::all_of(faces, [](const std::string& face) { return face.starts_with("ward/magic/tarot#face_"); }));
    for (int card = 0; card < 3; ++card) EXPECT_FALSE(Card(card)->canTouch) << "a turned card stays put";

    EXPECT_TRUE(Within(1.2f, [&] { return Table()->isShowProjection; })) << "the fortune starts 2 s after the card";
    EXPECT_FALSE(IsShown("Spread3"));
    // The cards go back one after another: place i's 0.5 + 0.2 i s after the fortune starts.
    EXPECT_FALSE(Card(0)->object->IsShown());
    // Place 0's card is due at 0.5 s and place 2's at 0.5 + 0.4 = 0.9 s, so limits of 0.55 s and
    // then 0.45 s more catch the one before the other.
    EXPECT_TRUE(Within(0.55f, [&] { return InDeck(0); }));
    EXPECT_FALSE(InDeck(2));
    EXPECT_TRUE(Within(0.45f, [&] { return InDeck(2); }));
    EXPECT_TRUE(IsShown("Projection/Fortune")) << "the picture shows 0.5 s after the fortune starts";
    EXPECT_TRUE(Find<Rig>("Projection/Fortune")->IsPlaying());

    // The table cannot be tapped for 1.2 s after the fortune starts.
    TapTable();
    Wait(0.7f);
    EXPECT_TRUE(IsShown("Projection/Fortune"));

    // About 0.9 + 0.7 + 0.5 = 2.1 s have now passed since the fortune started, so the next tap on
    // the table counts.
    Wait(0.5f);
    for (int card = 0; card < 3; ++card) {
        EXPECT_TRUE(InDeck(card)) << "card " << card << " went back to the deck";
        EXPECT_TRUE(FaceDown(card));
        EXPECT_TRUE(Card(card)->canTouch);
    }
    EXPECT_FALSE(Place(3, 0)->HoldsCard());

    TapTable();
    Wait(0.8f);
    EXPECT_FALSE(IsShown("Projection/Fortune"));
    Wait(1.5f);
    EXPECT_FALSE(Table()->isShowProjection);
    EXPECT_TRUE(IsShown("Spread2") || IsShown("Spread3") || IsShown("Spread4")) << "a new spread is laid out";
}

TEST_F(TarotTable, ACandleSendsTheCardsOfTheSpreadBackAndLaysOutItsOwn) {
    Tap("Candle4");
    Wait(1.2f);
    Lay(0, 4, 0);
    Lay(1, 4, 1);
    Tap("Candle2");
    Wait(0.1f);
    EXPECT_TRUE(InDeck(0));
    EXPECT_FALSE(Card(1)->object->IsShown()) << "slot 1's card follows 0.2 s later";
    Wait(1.2f);
    EXPECT_TRUE(InDeck(1));
    EXPECT_TRUE(IsShown("Spread2"));
    EXPECT_FALSE(IsShown("Spread4"));
    EXPECT_NEAR(Find("CandleFire")->Position().x, Find("Candle2")->Position().x, 0.01f);
    EXPECT_FALSE(Place(4, 0)->HoldsCard());
}

TEST_F(TarotTable, LeavingDuringAFortuneLaysOutANewSpread) {
    Tap("Candle2");
    Wait(1.2f);
    Lay(0, 2, 0);
    Lay(1, 2, 1);
    // The fortune is due 2 s after the last card, so this lands early in it, and the table is left
    // with the fortune still running.
    Wait(2.2f);
    ASSERT_TRUE(Table()->isShowProjection);
    Enter("Home");
    Enter("DarkMagic");
    Reveal("TarotTable");
    Wait(2.5f);
    EXPECT_FALSE(IsShown("Projection/Fortune"));
    EXPECT_TRUE(IsShown("Spread2") || IsShown("Spread3") || IsShown("Spread4"));
    for (int card = 0; card < 5; ++card) EXPECT_TRUE(InDeck(card) && FaceDown(card)) << card;
}

}  // namespace
