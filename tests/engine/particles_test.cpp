/*
 * Builds particle effects from short settings, lets time pass and checks how many particles live,
 * where they are and what colour they draw.
 */
#include "engine/particles/particles.h"
#include "support/drawing_test.h"

namespace {

class ParticlesTest : public DrawingTest {
protected:
    Ref<Particles> Effect(const std::string& settings) {
        return Build("Particles: {sprites: [white], " + settings + "}")->Get<Particles>();
    }
};

TEST_F(ParticlesTest, ABurstIsTintedByItsCreatorFliesAndComesAgainWhenReused) {
    const Ref<Particles> effect = Effect("burst: 5, speed: 2, direction: 0, life: 2");
    effect->startColor = Color::Hex(0x00ff00);
    Wait(1);
    Draw();
    // Direction 0 is to the right: after 1 s at speed 2 the burst is at x = 2 and has left the
    // origin.
    EXPECT_EQ(At(2, 0), "#00ff00");
    EXPECT_EQ(At(0, 0), "#000000");
    Wait(1.1f);
    EXPECT_FALSE(effect->IsPlaying());

    effect->object->SetActive(false);
    effect->object->SetActive(true);
    Step();
    EXPECT_EQ(Count(effect->live), 5);
}

TEST_F(ParticlesTest, EmitsByTimeAndDistanceUntilStopped) {
    const Ref<Particles> effect = Effect("rate: 10, ratePerUnit: 2, loop: true, life: 5, world: true");
    Wait(1.05f);
    EXPECT_EQ(Count(effect->live), 10);

    effect->object->SetX(3);
    Step();
    // Moving 3 units at 2 per unit adds 6 to the 10. With world set, the old ones stay at x = 0.
    EXPECT_EQ(Count(effect->live), 16);
    EXPECT_EQ(effect->live.front().position.x, 0);
    EXPECT_EQ(effect->live.back().position.x, 3);

    effect->Stop();
    Wait(1);
    EXPECT_EQ(Count(effect->live), 16);
}

TEST_F(ParticlesTest, ASimulationSpeedRunsItsTimeFasterOrSlower) {
    const Ref<Particles> effect = Effect("rate: 10, loop: true, life: 5, speed: 1, direction: 0, world: true");
    effect->simulationSpeed = 2;
    Wait(1.05f);
    // The effect has run 2 * 1.05 = 2.1 s, hence 21 particles; the first came at about 0.1 s and
    // has flown 2 s at speed 1.
    EXPECT_EQ(Count(effect->live), 21);
    EXPECT_NEAR(effect->live.front().position.x, 2, 0.05f) << "and flies twice as far";
    effect->simulationSpeed = 0.5f;
    Wait(1);
    EXPECT_EQ(Count(effect->live), 25);
}

}  // namespace
