/*
 * Plays clips through the mixer and judges them by loudness instead of by exact samples. Listen()
 * steps the game a frame at a time, mixes the same stretch of sound after each step, and returns
 * the root mean square of each channel over the whole time.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace {

/// Listens to the real mixer through its loopback device.
class Mixing : public EngineTest {
protected:
    struct Levels {
        double left = 0, right = 0;
        double Both() const { return std::hypot(left, right); }
    };

    Mixing() { Audio::OpenLoopback(); }

    Levels Listen(double seconds) {
        Levels power;
        const int frames = std::lround(seconds * Time::kFramesPerSecond);
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            const std::vector<float> samples = Audio::Mix(Time::kFrameSeconds);
            // Samples alternate between the channels, left at even places and right at odd ones.
            for (size_t i = 0; i < samples.size(); ++i) (i % 2 ? power.right : power.left) += samples[i] * samples[i];
        }
        const double count = seconds * Audio::kLoopbackRate;
        return {std::sqrt(power.left / count), std::sqrt(power.right / count)};
    }
};

TEST_F(Mixing, ALoopGoesOnAndFadesEvenlyWithDistanceOnItsOwnSide) {
    const Ref<Object> ears = Build("AudioListener: {}");
    const Ref<Object> shower =
        Build("AudioSource: {clip: Sounds/huasa, loop: true, playOnAwake: true, positional: true}");
    const double round = shower->Get<AudioSource>()->clip->seconds;

    // A whole pass of the loop is heard each time, so levels compare wherever in the clip the
    // listening starts.
    const Levels near = Listen(round);
    ASSERT_GT(near.Both(), 0.02);
    EXPECT_NEAR(near.left / near.right, 1, 0.05);
    EXPECT_NEAR(Listen(round).Both() / near.Both(), 1, 0.02);

    ears->SetX(-7.5f);
    const Levels halfway = Listen(round);
    // Loudness falls in a straight line to nothing at 15 units, so 7.5 leaves half.
    EXPECT_NEAR(halfway.Both() / near.Both(), 0.5, 0.1);
    EXPECT_GT(halfway.right, 2 * halfway.left);

    ears->SetX(15);
    // This level is dropped, so that sound from before the move does not count as silence missed.
    Listen(0.1);
    EXPECT_LT(Listen(0.5).Both(), 1e-4);
}

TEST_F(Mixing, AClipIsHeardOnceForAsLongAsItIsSaidToPlay) {
    const auto source = Build("AudioSource: {clip: Sounds/saoMiaoYi, playOnAwake: true}")->Get<AudioSource>();
    Listen(source->clip->seconds - 1);
    EXPECT_GT(Listen(0.2).Both(), 0.02);
    EXPECT_TRUE(source->IsPlaying());
    // Of the last second 0.2 has been heard, so 0.9 more ends 0.1 past the clip.
    Listen(0.9);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_LT(Listen(1).Both(), 1e-4);

    source->Play();
    EXPECT_GT(Listen(0.5).Both(), 0.02);
    source->object->SetActive(false);
    Listen(0.1);
    EXPECT_LT(Listen(0.5).Both(), 1e-4);
}

}  // namespace
