/*
 * Checks the path from recipe text to sound: reading, mixing down and encoding. The tests cover
 * the line and wording of faults, the seam of a loop, the balance of loudness between kinds of
 * sound, and repeatable output.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/audio/loudness.h"
#include "sound/dsp.h"
#include "sound/mixdown.h"
#include "sound/ogg.h"

namespace bake::sound {
namespace {

TEST(SoundRecipe, AFaultNamesItsLine) {
    const struct {
        const char* text;
        int line;
        const char* message;
    } cases[] = {
        {"sound a\n  0 sine 1 pich=300", 2, "'pich' is no option"},
        {"# toys\nsound a\n\n  0 kazoo 1", 4, "unknown source 'kazoo'"},
        {"sound a\n  0 sine long", 2, "'long' is not a number"},
        {"sound a\n  0 notes harp : c4 h4", 2, "'h4' is no note"},
        {"sound a\nsound b\n  0 sine 1", 1, "a has no layers"},
        {"loop a\n  0 noise 1", 1, "a needs a length"},
        {"song a steps=2\n  chords C G\n  1 notes harp : c4 - | d4", 3, "bar 2 has 1 steps, not 2"},
    };
    for (const auto& [text, line, message] : cases) {
        try {
            ReadRecipes(text);
            // Reached only when the faulty text was read without an error.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const RecipeError& error) {
            EXPECT_EQ(error.line, line) << text;
            EXPECT_THAT(error.what(), testing::HasSubstr(message));
        }
    }
}

TEST(SoundRecipe, ALoopEndsAsItBegins) {
    // Taken as hertz, 101 over half a second is 50.5 cycles, so a plain cut would reverse the
    // slope at the seam.
    const Signal hum = MixDown(ReadRecipes("loop hum length=0.5\n  0 sine 0.5 pitch=101 lowpass=300")[0])[0];
    ASSERT_EQ(hum.size(), Samples(0.5));
    // The tone goes on in a straight line across the seam, at full strength.
    EXPECT_NEAR(hum[0], 2 * hum.back() - hum[hum.size() - 2], 1e-3);
    // One cycle lasts about 9.9 ms, so the first 10 ms must already reach the full peak; a fade-in
    // would fail here.
    EXPECT_NEAR(*std::max_element(hum.begin(), hum.begin() + Samples(0.01)), std::ranges::max(hum), 1e-3);
}

TEST(SoundRecipe, EffectsComeOutEquallyLoudAndTunesQuieter) {
    const auto decibels = [](const char* text) {
        return LoudnessDecibels(MixDown(ReadRecipes(text)[0])[0], kSampleRate);
    };
    // The two effects ask for gains 26 decibels apart, yet must end within 1 of each other.
    const float tick = decibels("sound tick\n  0 wood 0.1 pitch=2000 gain=-20");
    const float roar = decibels("sound roar\n  0 buzz 1.5 pitch=80 gain=6\n  0 noise 1.5");
    const float tune = decibels("music tune tempo=120 steps=8\n  chords C\n  1 notes marimba : c5 e5 g5 c6 g5 e5 c5 -");
    EXPECT_NEAR(tick, roar, 1);
    EXPECT_LT(tune, tick - 3);
}

TEST(SoundRecipe, GivesTheSameBytesEachTime) {
    const Recipe recipe = ReadRecipes("sound a\n  0 notes marimba : c5 e5\n  0 bubbles 0.3")[0];
    EXPECT_EQ(EncodeOgg(MixDown(recipe)), EncodeOgg(MixDown(recipe)));
}

}  // namespace
}  // namespace bake::sound
