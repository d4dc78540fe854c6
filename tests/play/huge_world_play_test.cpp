/*
 * Plays in the huge world with its cake, jump pad, swing, bird and hippo, by pressing, dragging
 * and waiting as a child would. The base fixture enters the room and offers a count of items by
 * name and the range of a value over time; two fixtures built on it reveal the cake or the pad
 * first. Moving things are judged by the range they cover, since their position at a single moment
 * proves little. Several tests leave the room and come back, to check what goes on, grows back or
 * is reset.
 */
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "areas/huge_world/big_cake.h"
#include "areas/huge_world/bird.h"
#include "areas/huge_world/jump_pad.h"
#include "characters/body/hand.h"
#include "characters/character.h"
#include "characters/dressing/clothes_slot.h"
#include "core/cast_names.h"
#include "core/record/save_read_info.h"
#include "core/sound/sounds/shared.h"
#include "engine/base/time.h"
#include "engine/graphics/camera.h"
#include "engine/rig/rig.h"
#include "interaction/food/food.h"
#include "play/play_test.h"

namespace {

class HugeWorldPlay : public PlayTest {
protected:
    HugeWorldPlay() { Enter("HugeWorld"); }

    /// The shown items of this name.
    static int CountOf(std::string_view name) {
        // Only goods are searched, so an effect or a piece of scenery of the same name is not
        // counted.
        const std::vector<Ref<Goods>> all = Scene::FindAll<Goods>();
        return int(std::count_if(all.begin(), all.end(),
                                 [&](const Ref<Goods>& goods) { return goods->object->Name() == name; }));
    }

    /// The lowest and highest a thing stands over a while.
    std::pair<float, float> RangeOf(const std::function<float()>& measure, float seconds) {
        // Samples about fifty times a second, the first time after one step. The measure is called
        // twice per sample, so it must bear being repeated. The range starts upside down, so that
        // the first sample sets both ends; with no time to measure it would come back that way.
        constexpr float kStep = 0.02f;
        std::pair<float, float> range{1e9f, -1e9f};
        for (float t = 0; t < seconds; t += kStep) {
            Wait(kStep);
            range.first = std::min(range.first, measure());
            range.second = std::max(range.second, measure());
        }
        return range;
    }
};

class BigCake : public HugeWorldPlay {
protected:
    BigCake() {
        Reveal("BigCake");
        cake = Find<HW_DragEatCake>("BigCake");
    }

    // Read anew on each call, because the next cake has another picture and may have another size.
    Rect Bounds() const { return cake->SR->Bounds(); }
    Vec2 Middle() const { return Bounds().Center(); }
    bool SolidAt(Vec2 point) const { return IsSolidAt(*cake->SR, point); }
    std::string Picture() const { return cake->SR->sprite.Name(); }

    /// How much of the cake there is, by a fine grid of points over its picture.
    int SolidPoints() const {
        constexpr int kGrid = 80;
        const Rect bounds = Bounds();
        int solid = 0;
        for (int i = 0; i < kGrid; ++i) {
            for (int j = 0; j < kGrid; ++j) {
                // Points lie in the middle of their cells, from 0.5/80 to 79.5/80 of each side, so
                // none falls on the picture's edge. The result, at most 6400, means something only
                // against another count of the same picture.
                solid += SolidAt(bounds.min + bounds.Size() * Vec2((i + 0.5f) / kGrid, (j + 0.5f) / kGrid));
            }
        }
        return solid;
    }

    /// Bites across the cake, row by row, carrying each piece off to the floor, until it is gone; gives how many
    /// bites that took, and how much of the cake was left before the last of them.
    std::pair<int, float> EatUp() {
        // The outline is taken before the first bite, so that the rows stay put while the cake
        // shrinks.
        const Rect bounds = Bounds();
        const Vec2 floor(bounds.min.x - 1.2f, -4.3f);
        const float whole = float(SolidPoints());
        int bites = 0;
        float leftBeforeLast = 1;
        // Both loops also stop once the cake takes no more touches, which is how they notice that
        // it is gone.
        for (float y = bounds.max.y - 0.3f; y > bounds.min.y && cake->CanTouch(); y -= 0.5f) {
            for (float x = bounds.min.x + 0.3f; x < bounds.max.x && cake->CanTouch(); x += 0.5f) {
                // A drag that begins in a hole scrolls the room and breaks nothing off, so it must
                // not count as a bite.
                if (!SolidAt({x, y})) continue;
                // Measured before each bite, so after the loop it belongs to the last one: 1600
                // points left of 5000 give 0.32. It stays 1 if nothing was bitten.
                leftBeforeLast = float(SolidPoints()) / whole;
                Drag(Vec2(x, y), floor, 0.1f);
                ++bites;
            }
        }
        return {bites, leftBeforeLast};
    }

    // Found once, after the cake is revealed. The helpers read through it, and tests go on using
    // it after leaving the room.
    Ref<HW_DragEatCake> cake;
};

TEST_F(BigCake, APressBreaksOffAPieceThatFollowsTheFingerAndLeavesAHoleWhereNothingMoreComesOff) {
    const Vec2 bite = Middle();
    Down(bite);
    Move(bite + Vec2(2.5f, -1.2f));
    ASSERT_EQ(CountOf("CakeSlice"), 1);
    EXPECT_LT(Distance(Find("CakeSlice")->XY(), bite + Vec2(2.5f, -1.2f)), 0.6f) << "the piece follows the finger";
    EXPECT_TRUE(IsShown("StarColor_"));
    Up();
    EXPECT_FALSE(SolidAt(bite));
    EXPECT_TRUE(cake->IsEaten());

    // Neither a bitten hole nor a spot beside the cake's picture, where its touch area still reaches, gives a piece:
    // not even just beside where the cake fills the picture to its edge.
    const float edgeY = [&] {
        // Climbs the left border in steps of 0.05, a hair inside the picture, to the first height
        // where there is cake. If none is found the middle height is returned, and the ASSERT
        // below decides whether that will do.
        for (float y = Bounds().min.y; y < Bounds().max.y; y += 0.05f) {
            if (SolidAt({Bounds().min.x + 0.001f, y})) return y;
        }
        return Middle().y;
    }();
    ASSERT_TRUE(SolidAt({Bounds().min.x + 0.001f, edgeY}));
    const Vec2 beside(Bounds().min.x - 0.2f, edgeY);
    ASSERT_TRUE(cake->this_Coll2D()->Contains(beside));
    // The first piece still lies in the room, so a count of 1 means that these presses added none.
    for (const Vec2 press : {bite, beside}) {
        Tap(press);
        EXPECT_EQ(CountOf("CakeSlice"), 1) << press.x << ", " << press.y;
    }
    // A hole is no cake: a finger that comes down on it scrolls the room.
    const float viewX = Camera::Main()->object->XY().x;
    // Pulling the room 3 to the right moves the camera to the left, hence the smaller x.
    Drag(bite, bite + Vec2(3, 0));
    EXPECT_LT(Camera::Main()->object->XY().x, viewX - 1);
    EXPECT_EQ(CountOf("CakeSlice"), 1);
}

TEST_F(BigCake, EatenNearlyUpItVanishesAndTwoSecondsLaterANewCakeStandsInAPuffOnTheSameLine) {
    const float bottom = Bounds().min.y;
    const std::string first = Picture();
    const auto [bites, leftBeforeLast] = EatUp();
    EXPECT_GT(bites, 3);
    EXPECT_EQ(cake->SR->color.a, 0);
    // One bite takes only a little: the cake goes with the bite that leaves less than 30 % of it.
    EXPECT_GE(leftBeforeLast, 0.3f);
    // The upper limit shows that the last bite started just above the threshold: a single bite may
    // not clear away a large rest.
    EXPECT_LT(leftBeforeLast, 0.34f);

    // The last piece is still being carried off for a moment.
    Wait(1.5f);
    EXPECT_EQ(cake->SR->color.a, 0);
    // Together with the 1.5 above this makes 2.1 seconds, just past the two the new cake takes.
    Wait(0.6f);
    EXPECT_TRUE(IsShown("bigSmoke"));
    EXPECT_EQ(cake->SR->color, Color(1, 1, 1, 1));
    EXPECT_NE(Picture(), first) << "the next cake is another picture";
    EXPECT_NEAR(Bounds().min.y, bottom, 0.01f) << "every cake stands on the plate";
    // Pieces of the eaten cake still lie on the floor, so the new one is checked as one more than
    // before.
    const int pieces = CountOf("CakeSlice");
    Tap(Middle());
    EXPECT_EQ(CountOf("CakeSlice"), pieces + 1) << "and takes touches again";
}

TEST_F(BigCake, EachCakeBreaksIntoPiecesOfItsOwn) {
    // Four cakes, so that one picture comes back in the second round: it must give the same piece again.
    std::map<std::string, std::string> pieceOf;
    for (int cakes = 0; cakes < 4; ++cakes) {
        const Vec2 bite = Middle();
        const std::string cake = Picture();
        Down(bite);
        Move(bite + Vec2(2, -1));
        const std::vector<Ref<Goods>> all = Scene::FindAll<Goods>();
        // Pieces of earlier cakes have the same name. The one just broken off is known by lying
        // within 0.6 of the finger, which is why it is looked up before the finger lifts.
        const auto piece = std::ranges::find_if(all, [&](Ref<Goods> goods) {
            return goods->object->Name() == "CakeSlice" && Distance(goods->object->XY(), bite + Vec2(2, -1)) < 0.6f;
        });
        ASSERT_NE(piece, all.end());
        const std::string picture = (*piece)->Get<SpriteRenderer>()->sprite.Name();
        // emplace leaves an entry that is already there alone, so for a picture seen before,
        // known->second is the piece it gave the first time. For a new picture the check below
        // holds by itself.
        const auto [known, isNew] = pieceOf.emplace(cake, picture);
        EXPECT_EQ(known->second, picture) << "a " << cake << " gave another piece this time";
        Up();
        EatUp();
        // The next cake needs two seconds; without the wait the next round would bite into
        // nothing.
        Wait(2.1f);
    }
    // The first three cakes make up a full round and the fourth repeats one of them, so four
    // passes leave three entries.
    ASSERT_EQ(pieceOf.size(), 3u);
    std::set<std::string> pieces;
    for (const auto& [ofCake, piece] : pieceOf) pieces.insert(piece);
    EXPECT_EQ(pieces.size(), 3u) << "the pieces of three cakes look alike";
}

TEST_F(BigCake, ACakeEatenUpJustBeforeTheChildLeavesIsSwappedOnLeavingAndAgainWhenItGrowsBack) {
    const std::string eaten = Picture();
    EatUp();
    // The door is tapped well within the two seconds, while the new cake is still due.
    Tap("BackBtn");
    Wait(0.2f);
    const std::string onLeaving = Picture();
    EXPECT_EQ(cake->SR->color.a, 0) << "it grows back in its own time";
    WaitForRoom("School");
    EXPECT_EQ(cake->SR->color, Color(1, 1, 1, 1));
    // A set drops equal names, so a size of 3 proves that the eaten cake, the one swapped in on
    // leaving and the one grown back all differ.
    EXPECT_EQ((std::set<std::string>{eaten, onLeaving, Picture()}).size(), 3u) << "three cakes of the one round";
}

TEST_F(BigCake, ABittenCakeGrowsBackTwentySecondsAfterItsLastBiteOrAsSoonAsTheRoomIsLeft) {
    // Both points are worked out on the whole cake and lie 1 apart, so that the second press still
    // meets cake and not the first hole.
    const Vec2 bite = Middle(), second = Middle() + Vec2(1, 0);
    Tap(bite);
    Wait(15);
    Tap(second);
    // Now 34 seconds have passed since the first bite but only 19 since the second. A wait counted
    // from the first would have ended at 20. The 1.2 below brings the second to 20.2.
    Wait(19);
    EXPECT_TRUE(cake->IsEaten()) << "each bite starts the wait again";
    Wait(1.2f);
    EXPECT_FALSE(cake->IsEaten());
    EXPECT_TRUE(SolidAt(Middle()));

    // This bite is fresh when the room is left, so the cake cannot have waited out its twenty
    // seconds.
    Tap(Middle());
    Tap("BackBtn");
    WaitForRoom("School");
    EXPECT_FALSE(cake->IsEaten());
    Enter("HugeWorld");
    EXPECT_TRUE(SolidAt(Middle()));
}

TEST_F(BigCake, EveryPictureComesOnceInARoundAndASinglePictureComesEveryTime) {
    const std::set<std::string> all = [&] {
        std::set<std::string> names;
        for (const Sprite& picture : cake->sprs) names.insert(picture.Name());
        return names;
    }();
    ASSERT_EQ(all.size(), 3u);
    // The cake shown began the first round.
    std::set<std::string> first{Picture()};
    // Each call to NewSpr uses up one picture of the round. With the cake already shown, two calls
    // complete the first round, and the three after them the second.
    for (int i = 0; i < 2; ++i) first.insert(cake->NewSpr().Name());
    EXPECT_EQ(first, all);
    std::set<std::string> second;
    for (int i = 0; i < 3; ++i) second.insert(cake->NewSpr().Name());
    EXPECT_EQ(second, all);

    // The rounds come in more than one order.
    std::set<std::vector<std::string>> orders;
    // The calls above ended on a full round, so each group of three here is a round as well. Three
    // pictures allow six orders; it is enough that two different ones turn up.
    for (int round = 0; round < 12; ++round) {
        std::vector<std::string> order;
        order.reserve(3);
        for (int i = 0; i < 3; ++i) order.push_back(cake->NewSpr().Name());
        orders.insert(order);
    }
    EXPECT_GT(orders.size(), 1u);

    // With one picture left the round cannot avoid repeating it, and it must still come each time.
    cake->sprs.resize(1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cake->NewSpr().Name(), cake->sprs[0].Name());
}

class JumpPad : public HugeWorldPlay {
protected:
    JumpPad() { Reveal("JumpPad"); }

    // Looked up on each call, so that it is the pad of the room as it stands now, also after a
    // room change.
    Ref<HW_JumpAnim> Pad() const { return Find<HW_JumpAnim>("JumpPad/Pad"); }
    float PadY() const { return Find("JumpPad/Pad")->LocalPosition().y; }
};

TEST_F(JumpPad, ACharacterBouncesWithThePadArmsUpAndLaughingAndStandsStillAtOnceWhenTakenOff) {
    const float rest = PadY();
    Bring("Mao", "JumpPad/Pad");
    const auto mao = Find<Character>("Mao");
    // The bounce may start a moment after the drop, so the measuring waits for it.
    ASSERT_TRUE(Within(1, [&] { return Pad()->IsBouncing(); }));
    float widestArm = 0;
    bool laughed = false;
    const auto [low, high] = RangeOf(
        [&] {
            // RangeOf also serves to look at the rider at each sample: the widest arm and a laugh
            // seen once are kept, and calling this twice per sample changes neither.
            widestArm = std::max(widestArm, std::abs(mao->lArm_Hand->object->Angle()));
            laughed = laughed || mao->GetNowFace() == CharacterFace::kaixin;
            return PadY();
        },
        3);
    EXPECT_NEAR(low, rest, 0.02f);
    EXPECT_NEAR(high, rest + HW_JumpAnim::kJumpHeight, 0.05f);
    EXPECT_GT(widestArm, 40) << "the arms fly up";
    EXPECT_TRUE(laughed);

    // Off it in mid-air: the pad drops back and is its own shape, and the rider rests.
    ASSERT_TRUE(Within(1.5f, [&] { return PadY() > rest + 0.5f; }));
    Drag("Mao", Find("JumpPad")->XY() + Vec2(-2.8f, -0.6f));
    EXPECT_FLOAT_EQ(PadY(), rest);
    EXPECT_EQ(Find("JumpPad/Pad")->LocalScale(), Vec3(1, 1, 1));
    EXPECT_FALSE(Pad()->IsBouncing());
    Wait(0.6f);
    EXPECT_NEAR(mao->lArm_Hand->object->LocalAngle(), 0, 1) << "with its arms down";
    EXPECT_FLOAT_EQ(PadY(), rest);
}

TEST_F(JumpPad, OutOfADressTheLegsFlyOutTooAndInOneTheyKeepStill) {
    const struct {
        const char* who;
        bool inDress;
    } riders[] = {{"Mao", true}, {"Tuzi", false}};
    for (const auto& rider : riders) {
        Bring(rider.who, "JumpPad/Pad");
        const auto chara = Find<Character>(rider.who);
        // The test rests on what the two wear, so a changed outfit stops it here instead of giving
        // a puzzling leg range.
        ASSERT_EQ(chara->setClothes->clothesType == clothesType::dress, rider.inDress) << rider.who;
        const auto legTurn = [&] {
            const float angle = chara->LLeg_Tf->LocalAngle();
            // Angles past 180 become negative, so that a swing through zero stays small: from 350
            // to 10 degrees counts as -10 to 10, a range of 20 and not 340.
            return angle > 180 ? angle - 360 : angle;
        };
        Wait(1);  // the legs' swing from being carried settles
        const auto [low, high] = RangeOf(legTurn, 2.5f);
        if (rider.inDress) {
            EXPECT_LT(high - low, 2) << rider.who;
        } else {
            EXPECT_GT(high - low, 10) << rider.who;
        }
        // Clears the pad, so that the next rider pushes nobody off.
        Drag(rider.who, Find("JumpPad")->XY() + Vec2(-2.8f, -0.6f));
    }
}

TEST_F(JumpPad, RidersPushedOffOneAfterAnotherStandBesideThePadClearOfEachOtherAndOfTheNext) {
    const std::vector<std::string> riders = {"Mao", "Lu", "Tuzi"};
    // Each newcomer pushes off the one before, so at the end Mao and Lu stand on the floor and
    // Tuzi is on the pad.
    for (const std::string& rider : riders) {
        Bring(rider, "JumpPad/Pad");
        Wait(1);
    }
    ASSERT_EQ(Find<Character>("Tuzi")->parentVessel, Pad());
    // With b starting after a, each pair is compared once, the rider on the pad included.
    for (size_t a = 0; a < riders.size(); ++a) {
        for (size_t b = a + 1; b < riders.size(); ++b) {
            EXPECT_GT(std::abs(Find(riders[a])->XY().x - Find(riders[b])->XY().x), 1.5f)
                << riders[a] << " hides behind " << riders[b];
        }
    }
}

TEST_F(JumpPad, OneLeftOnThePadBouncesAgainOnComingBackAndAFigureWithoutLimbsJustStandsThere) {
    const float rest = PadY();
    Bring("Mao", "JumpPad/Pad");
    Wait(1);
    Enter("GengYiShi");
    Enter("HugeWorld");
    Reveal("JumpPad");
    const auto [low, high] = RangeOf([&] { return PadY(); }, 2);
    EXPECT_GT(high - low, 0.9f) << "back from the tray, it bounces again";

    // Mao leaves the pad first, so that its standing still below can only be due to the figure
    // without limbs.
    Drag("Mao", Find("JumpPad")->XY() + Vec2(-2.8f, -0.6f));
    // The figure is unlocked in the record first, and the room is then left and entered again so
    // that it can take part.
    Record().SpecialCharaLock[CharaNameEnum::Special_XueRen] = true;
    Enter("SelectRoom");
    Enter("HugeWorld");
    Reveal("JumpPad");
    Bring("Special_XueRen", "JumpPad/Pad");
    Wait(1.5f);
    EXPECT_FALSE(Pad()->IsBouncing());
    Drag("Special_XueRen", Find("JumpPad")->XY() + Vec2(2.8f, -0.6f));
    EXPECT_FLOAT_EQ(PadY(), rest);
}

TEST_F(HugeWorldPlay, TheSwingSwingsHighWithARiderOnItsSeatAlsoAfterARoomChangeAndSwaysWhenEmpty) {
    Reveal("Swing");
    const auto rig = Find<Rig>("Swing/Frame");
    const auto seatX = [&] { return Find("Swing/Seat")->XY().x; };
    // The width of the seat's path from side to side: under 0.5 is the idle sway, over 2 a real
    // swing.
    const auto sway = [&](float seconds) {
        const auto [low, high] = RangeOf(seatX, seconds);
        return high - low;
    };
    EXPECT_LT(sway(3), 0.5f) << "empty, it only sways";

    Bring("Mao", "Swing/Seat");
    EXPECT_EQ(rig->Current(), "dianji");
    const auto [low, high] = RangeOf([&] { return Find("Mao")->XY().x; }, 2);
    EXPECT_GT(high - low, 2) << "the rider swings with the seat";

    Enter("GengYiShi");
    Enter("HugeWorld");
    Reveal("Swing");
    EXPECT_GT(sway(2), 2) << "and goes on swinging when the child comes back";

    // A smaller z is nearer to the viewer.
    EXPECT_LT(Find("Swing/Seat")->Position().z, rig->object->Position().z) << "the rider sits in front of the ropes";

    // Taken off in mid-swing, the seat comes back to hang from its ropes, where the gentle sway has them.
    Down("Mao");
    // The gentle animation returns as soon as the rider is picked up, before the finger moves or
    // lifts.
    EXPECT_EQ(rig->Current(), "huandong");
    // A few frames let the seat catch up with the bone it hangs from.
    WaitFrames(3);
    EXPECT_LT(Distance(Find("Swing/Seat")->XY(), rig->BonePosition("seat")), 0.1f);
    Move(Find("Swing")->XY() + Vec2(-3.4f, -1));
    Up();
    Wait(0.5f);
    EXPECT_LT(sway(3), 0.5f);
}

TEST_F(HugeWorldPlay, ARiderPushedOffTheSwingStandsInFrontOfItAndClearOfTheNewRiderAllThroughTheSwing) {
    Reveal("Swing");
    Bring("Mao", "Swing/Seat");
    Wait(0.9f);  // half a swing, so that the seat is out at one side when the next rider comes
    Bring("Lu", "Swing/Seat");
    Wait(1);
    // Makes sure that the newcomer took the seat, or the gap below would be measured between two
    // bystanders.
    ASSERT_TRUE(Find("Lu")->IsUnder(Find("Swing/Seat")));
    const auto pushed = Find<Goods>("Mao"), rider = Find<Goods>("Lu");
    EXPECT_FALSE(pushed->parentVessel);
    // Further forward on the floor than the bird beside the swing, which would otherwise stand in front of them.
    EXPECT_LT(pushed->object->XY().y, Find("Bird")->XY().y) << "behind the bird";
    float nearest = 1e9f;
    for (float t = 0; t < 2; t += 0.05f) {
        Wait(0.05f);
        const Rect a = pushed->Bounds(), b = rider->Bounds();
        // The larger difference is the gap from side to side, and negative when the two overlap.
        // Spans of 0 to 1 and 1.5 to 2.5 give 0.5; with the second at 0.8 to 1.8 it is -0.2, which
        // would fail. The smallest gap over two seconds counts, as the rider comes close only at
        // one end of the swing.
        nearest = std::min(nearest, std::max(a.min.x - b.max.x, b.min.x - a.max.x));
    }
    EXPECT_GE(nearest, -0.05f) << "the new rider swings into the one pushed off";
}

TEST_F(HugeWorldPlay, ATappedBirdFlapsOnceAndLetsAFeatherDriftDownToBeCarriedOff) {
    Reveal("Bird");
    const auto bird = Find<HW_Bird>("Bird");
    const auto rig = Find<Rig>("Bird");
    Tap("Bird");
    const double tapped = Time::Now();
    // Either of the bird's first two animations may answer the tap.
    EXPECT_TRUE(bird->animNames[0] == rig->Current() || bird->animNames[1] == rig->Current());
    EXPECT_TRUE(IsShown("Puff"));
    ASSERT_EQ(CountOf("Feather"), 1);
    const auto feather = Find<Goods>("Feather");
    EXPECT_FALSE(feather->CanTouch()) << "not while it falls";

    Tap("Bird");
    EXPECT_EQ(CountOf("Feather"), 1) << "a tap during the flap does nothing";

    WaitUntil([&] { return feather->CanTouch(); }, 3);
    EXPECT_NEAR(Time::Now() - tapped, 1.6, 0.05) << "it can be caught once it has come down";
    // The picture is followed and not the item, as it is the picture that has to have stopped
    // drifting.
    const Vec2 landed = Find("Feather/Picture")->XY();
    Wait(0.5f);
    EXPECT_EQ(Find("Feather/Picture")->XY(), landed) << "it has come to rest";
    Drag("Feather", Find("Bird")->XY() + Vec2(-3, -1.2f));
    EXPECT_LT(Distance(Find("Feather")->XY(), Find("Bird")->XY() + Vec2(-3, -1.2f)), 0.8f);

    // The bird takes no new tap until its flap is over. The first feather still lies in the room,
    // so the second makes two.
    ASSERT_TRUE(Within(2, [&] { return bird->IsReady(); }));
    EXPECT_EQ(rig->Current(), "moren");
    Tap("Bird");
    EXPECT_EQ(CountOf("Feather"), 2);
}

TEST_F(HugeWorldPlay, FoodInTheHipposMouthIsGulpedDownAndComesBackAndTheCupHoldsWhatIsPutIn) {
    Reveal("Hippo");
    const Vec2 home = Find("Strawberry")->XY();
    Carry("Strawberry", "Hippo/Throat");
    EXPECT_FALSE(Find<Goods>("Strawberry")->CanTouch()) << "what is being gulped cannot be snatched back";
    // Either of the two eating sounds will do.
    EXPECT_TRUE(Within(0.5f, [&] { return Heard(Sound::eatFood1) || Heard(Sound::eatFood2); }));
    EXPECT_TRUE(IsShown("Smoke_Food"));
    ASSERT_TRUE(Within(3, [&] { return Distance(Find("Strawberry")->XY(), home) < 0.05f; }))
        << "it grows back where it lay";
    // The hippo must have let go of the food it counted, or its mouth would stay taken.
    EXPECT_EQ(Find<Vessel>("Hippo")->itemCount, 0);

    Carry("IceCream", "Cup");
    // A second is long enough to tell the cup from the hippo: what is put in here has to stay.
    Wait(1);
    EXPECT_EQ(Find("IceCream")->Parent(), Find("Cup"));
}

}  // namespace
