/*
 * Plays through the dentistry props the way a player's finger does: designing teeth, raising the
 * bed, buying floss toys, watching the slideshow and scrubbing the giant tooth. The fixture enters
 * the room, and its helpers drive the tooth designer from slot to confirm and then read the piece
 * that drops. The tests bring a prop into view, act on it, wait for its movement to end and then
 * compare live object state, so the waits belong to the checks.
 */
#include "characters/body/head.h"
#include "characters/dressing/headwear.h"
#include "core/my_const.h"
#include "core/rooms/my_global.h"
#include "core/sound/audio_manager.h"
#include "core/sound/sounds/shared.h"
#include "core/sound/sounds/specialists.h"
#include "engine/graphics/sorting_group.h"
#include "hospital/dentistry/dental_bed.h"
#include "hospital/dentistry/floss_shop.h"
#include "hospital/dentistry/line_tool.h"
#include "hospital/dentistry/tooth_designer.h"
#include "hospital/ward/colour_carousel.h"
#include "play/play_test.h"

namespace {

// The colours that the "red" and "blue" swatches must give a tooth. They are compared exactly with
// the tooth's renderer, so a change to either swatch has to be made here too.
constexpr Color kRed = Color::Hex(0xf2606b), kBlue = Color::Hex(0x62a8ee);

// GoogleTest builds a new fixture object for each test, so the constructor enters the room before
// each test body and no test has to do it itself.
class Dentistry : public PlayTest {
protected:
    Dentistry() { Enter("MagicStation"); }

    Ref<DiyToothCtrl> Designer() { return Find<DiyToothCtrl>("ToothDesigner"); }

    /// The mouth pieces that the designer has dropped into the room and that are still about.
    std::vector<Ref<TouShi>> Pieces() {
        std::vector<Ref<TouShi>> pieces;
        for (const Ref<TouShi>& piece : Scene::FindAll<TouShi>()) {
            // Other headwear shares the type TouShi. The "ToothParent" child tells a mouth piece
            // from it, and the check on the parents leaves out the board that still belongs to the
            // designer.
            if (piece->Child("ToothParent") && !piece->object->IsUnder(Find("ToothDesigner"))) pieces.push_back(piece);
        }
        return pieces;
    }

    /// The tooth that stands on a slot of a finished piece.
    static Ref<SpriteRenderer> ToothOf(Ref<TouShi> piece, int slot) {
        // The first kSlots children of "ToothParent" are the slots and the search for teeth starts
        // behind them. A tooth is matched to its slot by place, since its child index does not
        // tell which slot it fills.
        const Ref<Object> teeth = piece->Child("ToothParent");
        const Vec2 place = teeth->Child(slot)->LocalPosition().xy();
        for (int i = DiyToothCtrl::kSlots; i < teeth->ChildCount(); ++i) {
            const Vec2 gap = teeth->Child(i)->LocalPosition().xy() - place;
            // The gap is compared squared, so 1e-6 means that the tooth lies within 0.001 units of
            // the slot.
            if (gap.x * gap.x + gap.y * gap.y < 1e-6f) return teeth->Child(i)->Get<SpriteRenderer>();
        }
        // Throwing here keeps a null renderer from reaching the callers, which dereference the
        // result at once.
        throw PlayError("no tooth on slot " + std::to_string(slot));
    }

    void TapInView(const std::string& target) {
        Reveal(target);
        Tap(target);
    }

    // Designs one tooth on slot 1 and returns the dropped piece. Shape has to come before paint,
    // because choosing a new shape resets the tooth to white and would wipe the colour.
    Ref<TouShi> Design(const std::string& shape, const std::string& paint) {
        TapInView("Slot1");
        TapInView(shape);
        TapInView("Strip/" + paint);
        // Pieces from earlier designs may still be about, so success is one more than before: with
        // one piece in the room, the confirm must make it two.
        const size_t before = Pieces().size();
        TapInView("Confirm");
        Wait(1.5f);
        if (Pieces().size() != before + 1) throw PlayError("the tick dropped no new piece");
        // Relies on the newest piece coming last in the order in which the scene lists them.
        return Pieces().back();
    }
};

TEST_F(Dentistry, ADesignedSetDropsAsAMouthPieceThatACharacterWears) {
    const Ref<TouShi> piece = Design("Shape3", "red");
    EXPECT_TRUE(Heard(Sound::newTooth));
    // The middle number of the picture follows the shape: slot 1 was given Shape3 and shows
    // Yake_3_1, while slot 0 was left alone and still shows Yake_1_1.
    EXPECT_EQ(ToothOf(piece, 1)->sprite.Id(), "Yake_3_1");
    EXPECT_EQ(ToothOf(piece, 1)->color, kRed);
    EXPECT_EQ(ToothOf(piece, 0)->sprite.Id(), "Yake_1_1");
    EXPECT_FALSE(piece->IsSettling());
    EXPECT_TRUE(piece->CanTouch());
    // Off the board it is a piece, not a board: no slot answers a finger.
    for (const auto& slot : piece->object->GetAllInChildren<MyCollButton>(Hidden::Include))
        EXPECT_FALSE(slot->IsEnabled());

    // The cat is set down two units beside the piece, so that the drag to its face is short, and
    // gets a second to settle before its head is used as a target.
    Bring("Mao", Vec2(piece->object->XY().x + 2, -4));
    Wait(1);
    Give(piece->object, "Mao/Head/GlassesPos");
    Wait(0.5f);
    const auto& worn = Find<CharaTouVessel>("Mao/Head")->hatGoodss;
    EXPECT_TRUE(Contains(worn, piece.As<Goods>()));
    // Wearing also shrinks the piece: it must end at the scale that fits a face, not at the size
    // it had on the floor.
    EXPECT_NEAR(piece->object->LocalScale().x, 0.12f, 1e-3f);
}

TEST_F(Dentistry, APieceThrownAwayNeverComesBackWithItsOldDesign) {
    const Ref<TouShi> red = Design("Shape2", "red");
    Carry(red->object, "Bin");
    Wait(1);
    // Passes whether the ref has gone empty or the object is merely hidden. The first half of the
    // condition keeps an empty ref from being dereferenced.
    EXPECT_FALSE(red && red->object->IsShown());

    const Ref<TouShi> blue = Design("Shape2", "blue");
    EXPECT_EQ(ToothOf(blue, 1)->color, kBlue);
    // The second piece uses the same shape, so an old object handed out again would look
    // plausible. Comparing the refs rules that out.
    EXPECT_NE(blue, red);
    // Two confirms in a row make two pieces, each as the board stood.
    Tap("Strip/green");
    Tap("Confirm");
    Wait(1.5f);
    // The two are the blue and the green piece. The red one in the bin must no longer be counted.
    ASSERT_EQ(Pieces().size(), 2u);
    // Read again after the board was repainted green: a dropped piece must keep its own colour and
    // not follow the board.
    EXPECT_EQ(ToothOf(blue, 1)->color, kBlue);
}

TEST_F(Dentistry, ShapesPaintsAndPatternsReplaceEachOther) {
    Reveal("ToothDesigner");
    Tap("Slot5");
    // Looks the tooth up anew at each call instead of keeping a ref, so the checks follow whatever
    // object fills slot 5 after a shape change.
    const auto tooth = [&] { return Designer()->CurToothList[5]; };
    const auto pattern = [&] { return tooth()->Child("tex"); };

    // Paint goes on first so that the white expected below proves a reset and not merely an
    // untouched tooth.
    Tap("Strip/blue");
    Tap("Shape4");  // A new shape is plain.
    EXPECT_EQ(tooth()->Get<SpriteRenderer>()->color, Color::White());
    EXPECT_EQ(tooth()->Get<SpriteRenderer>()->sprite.Id(), "Yake_4_1");
    EXPECT_TRUE(tooth()->Child("light")->IsActive());

    // The carousel starts at its right end, and reaching it leaves the ward's right arrow alone.
    Down("Strip/red");
    MoveBy({3, 0}, 0.5f);
    Wait(0.3f);
    Up();
    // Pulling past the right end must neither leave the strip in its right drag nor switch off the
    // arrow that moves the ward.
    EXPECT_FALSE(Find<ScrollColorView>("Strip")->RightDrag);
    EXPECT_TRUE(MyConst::Get().rightArrow);
    EXPECT_EQ(tooth()->Get<SpriteRenderer>()->color, Color::White());  // Lifted over another swatch: nothing.

    // The patterns lie beyond the carousel's window: out of sight, they take no touch.
    EXPECT_FALSE(Find("Strip/tex2")->Get<Collider>()->IsEnabled());
    Down("Strip/yellow");
    MoveBy({-9, 0}, 1.5f);
    Wait(1.5f);
    Up();
    Wait(0.2f);
    EXPECT_NE(tooth()->Get<SpriteRenderer>()->color, Color::Hex(0xffd966));  // The swipe ended off that swatch.
    // An assertion and not an expectation, because the taps on the pattern below mean nothing
    // while its collider is off.
    ASSERT_TRUE(Find("Strip/tex2")->Get<Collider>()->IsEnabled());

    Tap("Strip/blue");
    Tap("Strip/tex2");  // A pattern turns the paint white under it.
    EXPECT_EQ(tooth()->Get<SpriteRenderer>()->color, Color::White());
    EXPECT_TRUE(pattern()->IsActive());
    EXPECT_EQ(pattern()->Get<SpriteRenderer>()->sprite.Id(), "dots_4");
    Tap("Strip/purple");  // And paint hides the pattern.
    EXPECT_FALSE(pattern()->IsActive());

    // A tooth of no known shape takes a pattern layer with nothing on it.
    tooth()->Get<SpriteRenderer>()->sprite = Sprite::Find("dentistry/tooth_designer#gums");
    Tap("Strip/tex1");
    EXPECT_TRUE(pattern()->IsActive());
    // The layer is switched on although its picture is empty, so being active does not imply that
    // there is a pattern to see.
    EXPECT_FALSE(pattern()->Get<SpriteRenderer>()->sprite);
}

TEST_F(Dentistry, TheBedRisesAndSinksWithItsPatient) {
    const auto bed = Find<YaBedCtrl>("DentalBed");
    Reveal("DentalBed");
    Bring("Mao", "DentalBed/BedVessel");
    Wait(1.5f);
    // The patient's height on the lowered bed is the baseline for both the rise and the return.
    const float lying = Find("Mao")->XY().y;

    Tap("DentalBed/Pedal");
    Wait(0.5f);
    Tap("DentalBed/Pedal");  // Still rising: ignored.
    // Together with the half second above, this makes 1.2 seconds since the first tap, the same
    // time that the way down gets below.
    Wait(0.7f);
    EXPECT_TRUE(bed->isOpen);
    EXPECT_NEAR(bed->Bed->LocalPosition().y, bed->BedTargetY, 1e-3f);
    EXPECT_NEAR(bed->TanHuang->LocalScale().x, 1, 1e-3f);
    // The patient must be carried along by exactly the travel of the vessel it lies in, which has
    // its own start and target heights apart from the bed's.
    EXPECT_NEAR(Find("Mao")->XY().y - lying, bed->BedVesselTargetY - bed->BedVesselInitY, 1e-2f);

    Tap("DentalBed/Pedal");
    Wait(1.2f);
    EXPECT_FALSE(bed->isOpen);
    EXPECT_NEAR(bed->Bed->LocalPosition().y, bed->BedInitY, 1e-3f);
    EXPECT_NEAR(Find("Mao")->XY().y, lying, 1e-2f);
}

TEST_F(Dentistry, TheFlossShopSellsOneToyForEachNote) {
    Reveal("FlossShop");
    const auto shelf = Find("FlossShop/Shelf");
    const auto glass = Find("FlossShop/Glass");
    const auto bubble = Find("FlossShop/MoneyBubble");
    const auto toy = [&](const char* name) { return Find<Yc_YaXianToys>(name); };
    // Before anything is paid, the toys on the shelf refuse the finger.
    EXPECT_FALSE(toy("FlossDino")->CanTouch());

    Carry("NoteWallet", "FlossShop/Till");
    Wait(1.2f);
    EXPECT_TRUE(Heard(Sound::toothMangHe));
    EXPECT_FALSE(glass->IsActive());
    EXPECT_FALSE(bubble->IsActive());
    EXPECT_TRUE(toy("FlossBunny")->CanTouch());

    // Taking one toy off the shelf uses up the note: glass and price bubble come back, and the toy
    // left behind is locked again.
    Carry("FlossDino", Vec2(shelf->XY().x - 4, -4));
    Wait(1);
    EXPECT_FALSE(toy("FlossDino")->object->IsUnder(shelf));
    EXPECT_TRUE(glass->IsActive());
    EXPECT_TRUE(bubble->IsActive());
    EXPECT_FALSE(toy("FlossBunny")->CanTouch());

    // Paid again, the shelf stays open while the bought toy is played with.
    Carry("NoteWallet", "FlossShop/Till");
    Wait(1.2f);
    Carry("FlossDino", Vec2(shelf->XY().x - 6, -4));
    Wait(1);
    // The dino had already left the shelf, so moving it must not count as a purchase and the
    // second note is still unspent.
    EXPECT_FALSE(glass->IsActive());
    EXPECT_TRUE(toy("FlossBunny")->CanTouch());

    // A bought toy thrown away grows back on the shelf, for sale again.
    Carry("FlossBunny", Vec2(shelf->XY().x - 5, -4));
    Wait(1);
    Carry("FlossDino", "FlossBin");
    // Long enough for the toy to grow back. It returns locked, because taking the bunny used up
    // the second note.
    Wait(8);
    EXPECT_TRUE(toy("FlossDino")->object->IsUnder(shelf));
    EXPECT_FALSE(toy("FlossDino")->CanTouch());
}

TEST_F(Dentistry, TheSlideshowShowsItsPicturesInTurn) {
    const auto pictures = Find("Slideshow/Pictures");
    std::vector<int> shown;
    // Watches nine seconds at 60 frames each. With a change every two seconds that spans at least
    // four pictures, enough to see the order wrap round.
    for (int frame = 0; frame < 60 * 9; ++frame) {
        WaitFrames(1);
        int full = 0;
        for (int i = 0; i < pictures->ChildCount(); ++i) {
            // Pictures that are still fading are skipped, so an entry is added when a picture is
            // fully opaque and differs from the last one noted.
            if (pictures->Child(i)->Get<SpriteRenderer>()->color.a < 0.99f) continue;
            ++full;
            if (shown.empty() || shown.back() != i) shown.push_back(i);
        }
        ASSERT_LE(full, 1) << "two pictures at once";
    }
    // One every two seconds, in order, round and round.
    ASSERT_GE(shown.size(), 4u);
    // The run may begin with any picture, since each entry is checked against the one before it:
    // after 1 comes 2, and after 2 comes (2 + 1) % 3 = 0.
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i], (shown[i - 1] + 1) % 3);
}

TEST_F(Dentistry, TheBrushScrubsOnlyOverTheGiantTooth) {
    const auto brush = Find<LineTool>("GiantTooth/BrushHolder/Brush");
    const auto group = Find<SortingGroup>("GiantTooth/BrushHolder");
    Reveal("GiantTooth");
    const Vec3 rest = brush->object->LocalPosition();
    Down(brush->object);
    // The hand goes further up than the brush may. Its height must therefore end exactly on
    // LimitMax.y, while sideways it just has to stay inside the limit.
    MoveBy({-1, 3}, 0.8f);
    EXPECT_TRUE(Heard(Sound::shuaYa));
    EXPECT_TRUE(brush->Effect->IsActive());
    EXPECT_EQ(group->order, LineTool::kHeldOrder);
    EXPECT_NEAR(brush->object->XY().y, brush->LimitMax.y, 1e-3f);
    EXPECT_GE(brush->object->XY().x, brush->LimitMin.x);
    // Looks at the players themselves, because a sound that was heard may have stopped since, and
    // the test needs to know whether it is still going.
    const auto scrubbing = [] {
        return std::ranges::any_of(AudioManager::Instance()->SourceItems, [](const Ref<AudioSourceItem>& player) {
            return player->audioSource->IsPlaying() && player->audioname == EnumName(Sound::shuaYa);
        });
    };
    EXPECT_TRUE(scrubbing());
    Up();
    // Gives the release two frames to stop the sound and bring the brush, its effect and its
    // drawing order back to rest.
    WaitFrames(2);
    EXPECT_FALSE(scrubbing()) << "the scrubbing stops with the hand";
    EXPECT_EQ(brush->object->LocalPosition(), rest);
    EXPECT_FALSE(brush->Effect->IsActive());
    EXPECT_EQ(group->order, LineTool::kRestingOrder);
}

}  // namespace
