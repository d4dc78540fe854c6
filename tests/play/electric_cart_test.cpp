/*
 * Rides the cart in the running game and checks its route, battery, charging and motor sound. The
 * fixture puts the cart in view before each test. Dropping Mao on the cart starts a ride, and
 * riding again takes a step off and on, since the rider stays aboard at the end. Ride() records
 * the cart's place each frame until it stands, and Passes() then searches that track for the
 * points of the path. Battery and sound are read from the cart itself once a ride or a wait is
 * over.
 */
#include "hospital/psychiatry/electric_cart.h"
#include "core/sound/audio_manager.h"
#include "core/sound/sounds/shared.h"
#include "core/sound/sounds/specialists.h"
#include "engine/rig/rig.h"
#include "play/play_test.h"

namespace {

class ElectricCart : public PlayTest {
protected:
    ElectricCart() {
        Enter("School", 1);
        Reveal("Cart");
    }

    Ref<Yi_DianDongChe> Cart() const { return Find<Yi_DianDongChe>("Cart"); }
    Vec2 Point(int index) const { return Find("ElectricCart/Path")->Child(index)->XY(); }
    int PointCount() const { return Find("ElectricCart/Path")->ChildCount(); }
    std::string Station() const { return Find<Rig>("ElectricCart/Station")->Current(); }
    float BarAlpha(int bar) const { return Cart()->DianLiang[bar]->color.a; }

    /// Mao, who rode last, gets off and on again.
    void Board() {
        Carry("Mao", Cart()->object->XY() + Vec2(0, -1.5f));
        Wait(0.5f);
        Carry("Mao", "Cart");
    }
    /// Lets the cart drive until it stands again, and gives the places it passed, one a frame.
    std::vector<Vec2> Ride() {
        std::vector<Vec2> track;
        // Gives the cart time to set off. If it were not yet driving at the first check, the wait
        // would end at once with a single place in the track.
        WaitFrames(2);
        WaitUntil([&] {
            // Recorded before the check, so the track also holds the place where the cart comes to
            // rest.
            track.push_back(Cart()->object->XY());
            return !Cart()->IsDriving();
        });
        return track;
    }
    /// Whether the track comes within a hair of `point`, and where.
    static std::optional<size_t> Passes(const std::vector<Vec2>& track, Vec2 point, size_t from = 0) {
        // Places are sampled once a frame, so the cart may step over the exact point, hence the
        // tolerance. Starting at `from` lets a caller demand an order of points.
        for (size_t i = from; i < track.size(); ++i) {
            if ((track[i] - point).Length() < 0.12f) return i;
        }
        return std::nullopt;
    }
};

TEST_F(ElectricCart, ACharacterRidesThroughEveryPointToTheEndAndBackWithTheMotorRunning) {
    ASSERT_LT((Cart()->object->XY() - Point(0)).Length(), 1e-3f) << "it waits at the start";
    Bring("Mao", "Cart");
    WaitFrames(3);
    EXPECT_TRUE(Cart()->MotorSound().IsPlaying(Sound::diandongChair));
    EXPECT_FALSE(Cart()->this_Coll2D()->IsEnabled()) << "nothing more goes in while it drives";
    const std::vector<Vec2> track = Ride();

    size_t at = 0;
    for (int point = 1; point < PointCount(); ++point) {
        const auto passed = Passes(track, Point(point), at);
        ASSERT_TRUE(passed) << "on the way out it passes point " << point;
        at = *passed;
    }
    // Starts one before the last point, which the way out has already matched. With 5 points the
    // order is 1, 2, 3, 4, then 3, 2, 1, 0.
    for (int point = PointCount() - 2; point >= 0; --point) {
        const auto passed = Passes(track, Point(point), at);
        ASSERT_TRUE(passed) << "on the way back it passes point " << point;
        at = *passed;
    }
    EXPECT_EQ(Find("Mao")->Parent(), Cart()->object) << "the rider goes along";
    EXPECT_LT((Cart()->object->XY() - Point(0)).Length(), 1e-3f);
    EXPECT_TRUE(Cart()->this_Coll2D()->IsEnabled());
    WaitFrames(2);
    EXPECT_FALSE(Cart()->MotorSound()) << "the motor stops on its return";
    EXPECT_EQ(Cart()->DianLiangVale, 2);
    EXPECT_NEAR(BarAlpha(3), 0, 1e-3f);
}

TEST_F(ElectricCart, ACartStandingBetweenTwoPointsDrivesOnToTheNextFirst) {
    const Vec2 between = (Point(2) + Point(3)) / 2;
    Cart()->object->SetPosition({between.x, between.y, Cart()->object->Position().z});
    Bring("Mao", "Cart");
    const std::vector<Vec2> track = Ride();
    const auto atThree = Passes(track, Point(3));
    const auto atTwo = Passes(track, Point(2));
    ASSERT_TRUE(atThree && atTwo);
    EXPECT_LT(*atThree, *atTwo) << "to point 3 first, and only then back";
}

TEST_F(ElectricCart, ThreeRidesEmptyTheBatteryThenItChargesABarEveryThreeSecondsUntilTheNextRide) {
    Bring("Mao", "Cart");
    for (int ride = 0; ride < 3; ++ride) {
        // Bring() has already started the first ride.
        if (ride > 0) Board();
        Ride();
        EXPECT_EQ(Cart()->DianLiangVale, 2 - ride);
    }
    EXPECT_EQ(Station(), "chongdian");
    EXPECT_TRUE(Cart()->IsCharging());
    Wait(2.8f);
    EXPECT_EQ(Cart()->DianLiangVale, 0) << "not yet at 2.8 s";
    // Now 3.6 s in all, past the first bar but well short of the second at 6 s.
    Wait(0.8f);
    EXPECT_EQ(Cart()->DianLiangVale, 1) << "the first bar at 3 s";
    EXPECT_NEAR(BarAlpha(1), 1, 1e-3f);

    // A ride stops the charging; what came back stays.
    Board();
    WaitFrames(2);
    EXPECT_FALSE(Cart()->IsCharging());
    EXPECT_EQ(Station(), "moren");
    Ride();
    // The one bar regained is spent on this ride.
    EXPECT_EQ(Cart()->DianLiangVale, 0);
    EXPECT_EQ(Station(), "chongdian");
    // A bar at 3 s, 6 s and 9 s after the return.
    float waited = 0;
    for (const auto& [at, bars] : {std::pair{2.8f, 0}, {3.2f, 1}, {5.8f, 1}, {6.2f, 2}, {8.8f, 2}, {9.2f, 3}}) {
        // The times count from the return, so only the difference is waited: 2.8 s, then 0.4 s,
        // then 2.6 s.
        Wait(at - waited);
        waited = at;
        EXPECT_EQ(Cart()->DianLiangVale, bars) << "at " << at << " s";
    }
    Wait(0.6f);
    EXPECT_EQ(Station(), "moren");
    EXPECT_FALSE(Cart()->IsCharging());
    for (int bar = 1; bar <= 3; ++bar) EXPECT_NEAR(BarAlpha(bar), 1, 1e-3f);
}

TEST_F(ElectricCart, ChargingGoesOnWhenTheLobbyIsShownAgain) {
    Bring("Mao", "Cart");
    for (int ride = 0; ride < 3; ++ride) {
        if (ride > 0) Board();
        Ride();
    }
    ASSERT_EQ(Station(), "chongdian");
    Enter("Home");
    Enter("School", 1);
    Reveal("Cart");
    EXPECT_EQ(Station(), "chongdian");
    // Long enough for all three bars even if the count began afresh on entering.
    Wait(3 * Yi_DianDongChe::kChargeStepSeconds + 0.6f);
    EXPECT_EQ(Cart()->DianLiangVale, 3);
    EXPECT_EQ(Station(), "moren");
}

TEST_F(ElectricCart, AMotorStoppedByARoomChangeNeverStopsOrMovesTheSoundThatTookItsPlayer) {
    Bring("Mao", "Cart");
    Wait(Yi_DianDongChe::kStartDelaySeconds + 0.2f);
    const Ref<AudioSourceItem> player = Cart()->MotorSound().Item();
    ASSERT_TRUE(player);
    // What a change of rooms does to every effect; then another sound takes that very player.
    AudioManager::Instance()->StopAllSound();
    WaitFrames(4);
    std::vector<SoundHandle> fillers;
    // Fillers keep looping, so each new one needs another player, until one gets the motor's. That
    // player last held the motor's sound, so at least one filler is made and back() is valid.
    while (player->audioname != EnumName(Sound::saYuShi)) {
        if (fillers.size() > 64) throw PlayError("the motor's player is never used again");
        fillers.push_back(LoopSound(Sound::saYuShi));
    }
    const SoundHandle other = fillers.back();
    fillers.pop_back();
    for (const SoundHandle& filler : fillers) filler.Stop();
    const Vec3 otherAt = player->object->Position();

    Wait(0.5f);
    EXPECT_EQ(player->object->Position(), otherAt) << "the cart no longer moves that player";
    // The cart is still under way here, so this only waits for its return, when it would stop its
    // motor.
    Ride();
    WaitFrames(2);
    EXPECT_TRUE(other.IsPlaying(Sound::saYuShi)) << "nor stops it when it comes back";
    other.Stop();
}

}  // namespace
